// The installer's critical-error dialog and break handling: a one-line prompt on the
// progress window's message line, the "System Message Help" box, the Ctrl+Break key
// switched off for the run, Ctrl+C ending the program cleanly.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos/critical.h"

namespace installer {

// Answers of error_prompt (the values DOS expects back).
enum PromptAnswer : int { ANSWER_IGNORE = 0, ANSWER_RETRY = 1, ANSWER_ABORT = 2 };
// Results of system_message_help (its button order), and Esc.
enum HelpChoice : int { HELP_ABORT = 0, HELP_RETRY = 1, HELP_IGNORE = 2, HELP_ESC = 10 };

void break_vector_off();
void installer_exit();
void ctrl_c_handler();
// Installs critical_error_handler and ctrl_c_handler with DOS.
void install_copy_handlers();

pc::CriticalAnswer critical_error_handler(uint16_t error_word, uint16_t code);
int error_prompt(std::string_view message, int drive);
int system_message_help();
void draw_choice_button(std::string_view label, uint8_t label_attribute, uint8_t shadow_attribute,
                        int column, int row);

}  // namespace installer
