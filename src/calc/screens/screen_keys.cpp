#include "calc/screens/screen_keys.h"

#include <array>

#include "calc/screens/constants_screen.h"
#include "calc/screens/formulae.h"
#include "calc/screens/mode_menu.h"

namespace calc {

namespace {

struct ScreenKey {
    Key key;
    void (*open)();
};

constexpr std::array<ScreenKey, 3> SCREEN_KEYS{{
    {Key::constants, constants_key},
    {Key::mode, mode_menu},
    {Key::formulae, formulae_key},
}};

}  // namespace

bool screen_key(Key key) {
    for (const ScreenKey& screen : SCREEN_KEYS) {
        if (screen.key != key) continue;
        screen.open();
        return true;
    }
    return false;
}

}  // namespace calc
