// The numbered memory registers, the quick memory M and the π key.
#pragma once

namespace calc {

inline constexpr const char* PI_TEXT = "3.14159265358979323846";

void store_key();      // STO
void recall_key();     // RCL
void memory_store();   // x►M
void memory_recall();  // RM
void memory_add();     // M+
void pi_key();

}  // namespace calc
