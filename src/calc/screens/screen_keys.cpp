#include "calc/screens/screen_keys.h"

#include "calc/screens/constants_screen.h"
#include "calc/screens/formulae.h"
#include "calc/screens/mode_menu.h"

namespace calc {

bool screen_key(int code) {
    switch (code) {
        case KEY_CONSTANTS:
            constants_key();
            return true;
        case KEY_MODE:
            mode_menu();
            return true;
        case KEY_FORMULAE:
            formulae_key();
            return true;
        default:
            return false;
    }
}

}  // namespace calc
