// Periodic.Dbs in the program directory: opened, read and closed again for every
// element shown, so a file replaced meanwhile is read at the next element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "physics/element_record.h"

namespace physics {

// The element read last; it may hold part of a record after a failed read.
extern ElementRecord element_record;

// The DOS name of the file in a program directory ("C:\" gives "C:\Periodic.Dbs").
std::string database_name(std::string_view program_directory);

// 1 when the file was opened for reading, 0 when it could not be.
int open_periodic_database(std::string_view program_directory);
// 1 when record n (1 to ELEMENT_LIMIT) was read whole, 0 otherwise; numbers out of
// range never reach the file.
int read_element_record(int16_t n);
// Closes the file; 1.
int close_periodic_database();

}  // namespace physics
