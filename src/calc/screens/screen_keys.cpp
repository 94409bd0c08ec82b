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

// One for each module above the calculator that a key opens.
std::array<ScreenKey, 2> installed_keys{};

template <std::size_t N>
bool open_from(const std::array<ScreenKey, N>& table, Key key) {
    for (const ScreenKey& screen : table) {
        if (screen.key != key || !screen.open) continue;
        screen.open();
        return true;
    }
    return false;
}

}  // namespace

bool screen_key(Key key) {
    return open_from(SCREEN_KEYS, key) || open_from(installed_keys, key);
}

void install_screen_key(Key key, void (*open)()) {
    for (ScreenKey& screen : installed_keys) {
        if (screen.open && screen.key != key) continue;
        screen = {key, open};
        return;
    }
}

}  // namespace calc
