#include "physics/database.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"

namespace physics {

ElementRecord element_record;

namespace {

constexpr std::string_view FILE_NAME = "Periodic.Dbs";

int database_handle = -1;

}  // namespace

std::string database_name(std::string_view program_directory) {
    std::string name(program_directory);
    const bool drive_root_or_drive = name.size() <= 3 && name.size() >= 2 && name[1] == ':';
    if (!drive_root_or_drive) name += '\\';
    return name + std::string(FILE_NAME);
}

int open_periodic_database(std::string_view program_directory) {
    close_periodic_database();
    const auto path = pc::dos_resolve(database_name(program_directory));
    if (!path || !path->exists) return 0;
    const auto info = pc::dos_file_info(*path);
    if (!info || info->directory) return 0;
    database_handle = pc::dos_open_read(*path);
    return database_handle >= 0 ? 1 : 0;
}

int read_element_record(int16_t n) {
    if (n < 1 || n > ELEMENT_LIMIT || database_handle < 0) return 0;
    if (pc::dos_seek(database_handle, record_offset(n)) != record_offset(n)) return 0;
    RecordBytes bytes{};
    const long got = pc::dos_read(database_handle, bytes.data(), bytes.size());
    element_record = decode_record(bytes);
    return got == long(bytes.size()) ? 1 : 0;
}

int close_periodic_database() {
    if (database_handle >= 0) pc::dos_close(database_handle);
    database_handle = -1;
    return 1;
}

}  // namespace physics
