// Builds Periodic.Dbs:
//   periodic_dbs PERIODIC_TABLE_JSON BODR_ELEMENTS_XML DESCRIPTIONS OUTPUT
// Any disagreement or gap in the sources stops the build with a message.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "physics/tools/element_sources.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr
            << "usage: periodic_dbs PERIODIC_TABLE_JSON BODR_ELEMENTS_XML DESCRIPTIONS OUTPUT\n";
        return 2;
    }
    try {
        const std::string bytes = element_data::build_database(
            read_file(argv[1]), read_file(argv[2]), read_file(argv[3]));
        const std::string temporary = std::string(argv[4]) + ".new";
        std::ofstream(temporary, std::ios::binary) << bytes;
        if (std::filesystem::file_size(temporary) != bytes.size())
            throw std::runtime_error("cannot write " + temporary);
        std::filesystem::rename(temporary, argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "periodic_dbs: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
