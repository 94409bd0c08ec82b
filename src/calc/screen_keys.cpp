#include "calc/screen_keys.h"

#include "calc/constants_screen.h"
#include "calc/formulae.h"
#include "calc/mode_menu.h"
#include "graph/screens/graph_module.h"

namespace calc {

bool screen_key(int code) {
    switch (code) {
        case KEY_GRAPHS:
            graph::graph_module();
            return true;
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
