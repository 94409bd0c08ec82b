// The texts of the critical-error prompt and the "System Message Help" box.
#pragma once

#include <cstdint>
#include <string_view>

namespace installer {

// By the critical-error code (the low four bits).
std::string_view critical_error_text(uint8_t code);
// By the extended error information; values past the end of a table fall back to its
// catch-all entry.
std::string_view extended_error_text(uint16_t code);
std::string_view error_class_text(uint8_t error_class);
std::string_view error_action_text(uint8_t action);
std::string_view error_locus_text(uint8_t locus);

}  // namespace installer
