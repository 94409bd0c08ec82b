// Keys pressed in the window as the PC keyboard sends them: the physical key gives
// the set-1 scan code, the user's layout gives the character.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <optional>

#include "platform/machine/keys.h"

namespace pc::sdl {

struct Set1Key {
    uint8_t scan;
    bool e0;
    friend bool operator==(const Set1Key&, const Set1Key&) = default;
};

// The set-1 make code of a physical key; nothing for keys a PC keyboard lacks and for
// Pause, which sends no make code of its own.
std::optional<Set1Key> set1_of_sdl(SDL_Scancode scancode);
// The BIOS shift flags of SDL's modifier state (Insert is the BIOS's own toggle).
uint8_t shift_flags_of(uint16_t sdl_modifiers, bool insert_on);
// The keystroke of a key under a shift state, its character replaced by the layout's
// when both are plain characters (so a French A key gives "a" with the scan code of
// the US Q key).
KeyStroke window_stroke(const KeyDef& key, uint8_t shift_flags, std::optional<uint8_t> layout);
// True when the key types a plain character under this shift state (one the layout
// will report as text).
bool types_character(const KeyDef& key, uint8_t shift_flags);
// Ctrl+Break as the enhanced keyboard sends it: E0h 46h with Ctrl held, no key word.
KeyStroke ctrl_break(uint8_t shift_flags);

}  // namespace pc::sdl
