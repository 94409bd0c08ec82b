// Builds Periodic.Dbs:
//   periodic_dbs PERIODIC_TABLE_JSON PERIODICTABLE_DIR BODR_ELEMENTS_XML OVERRIDES DESCRIPTIONS
//   OUTPUT
// Any disagreement, gap or broken rule in the data stops the build with a message.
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
    if (argc != 7) {
        std::cerr << "usage: periodic_dbs PERIODIC_TABLE_JSON PERIODICTABLE_DIR BODR_ELEMENTS_XML "
                     "OVERRIDES DESCRIPTIONS OUTPUT\n";
        return 2;
    }
    try {
        const std::string folder = argv[2];
        const std::string pymatgen = read_file(argv[1]),
                          density = read_file(folder + "/density.py"),
                          crystal = read_file(folder + "/crystal_structure.py"),
                          covalent = read_file(folder + "/covalent_radius.py"),
                          bodr = read_file(argv[3]), overrides = read_file(argv[4]),
                          descriptions = read_file(argv[5]);
        const std::string bytes = element_data::build_database(
            {pymatgen, density, crystal, covalent, bodr, overrides, descriptions});
        const std::string temporary = std::string(argv[6]) + ".new";
        std::ofstream(temporary, std::ios::binary) << bytes;
        if (std::filesystem::file_size(temporary) != bytes.size())
            throw std::runtime_error("cannot write " + temporary);
        std::filesystem::rename(temporary, argv[6]);
    } catch (const std::exception& error) {
        std::cerr << "periodic_dbs: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
