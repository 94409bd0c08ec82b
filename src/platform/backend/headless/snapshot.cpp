#include "platform/backend/headless/snapshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/machine/cp437.h"
#include "platform/machine/screen_image.h"

namespace pc {

namespace {

// A file that could not be written whole is removed: no cut-off picture stays.
bool write_file(const std::string& path, const std::string& bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), std::streamsize(bytes.size()));
    if (file) file.close();
    if (file) return true;
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(path.c_str());
    return false;
}

}  // namespace

std::string snapshot_text(const Display& display) {
    std::string out;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        std::string line;
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            line += char(display.cells[row * TEXT_COLUMNS + column] & 0xFF);
        }
        out += cp437_to_utf8(line);
        out += '\n';
    }
    return out;
}

std::string snapshot_attributes(const Display& display) {
    std::string out;
    char hex[3];
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            std::snprintf(hex, sizeof hex, "%02X", display.cells[row * TEXT_COLUMNS + column] >> 8);
            out += hex;
        }
        out += '\n';
    }
    return out;
}

bool write_snapshot(const Machine& machine, const std::string& directory, const std::string& name,
                    std::string& error) {
    std::string base = directory + "/" + name;
    const Display& display = machine.display;
    if (!write_file(base + ".png", encode_png(render_screen(display, machine.mouse)), error)) {
        return false;
    }
    if (display.mode != VideoMode::text) return true;
    return write_file(base + ".txt", snapshot_text(display), error) &&
           write_file(base + ".attr", snapshot_attributes(display), error);
}

}  // namespace pc
