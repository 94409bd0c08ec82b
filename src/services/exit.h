// Ending the calculator program.
#pragma once

namespace services {

// Ends the process now, leaving the text on the screen where the user can read it.
[[noreturn]] void leave_screen_as_it_is(int code);

}  // namespace services
