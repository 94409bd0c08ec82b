// The window's keyboard events as BIOS keystrokes. A key that types a character
// waits for the text event SDL sends after it, so the scan code comes from the
// physical key and the character from the user's layout; keys with Ctrl or Alt, and
// keys without a character, are posted at once.
#pragma once

#include <SDL2/SDL_events.h>

#include <functional>
#include <optional>

#include "platform/machine/keys.h"

namespace pc::sdl {

// Keys the window keeps for itself.
enum class WindowCommand { none, toggle_full_screen, screenshot };

class KeyInput {
  public:
    using Post = std::function<void(const KeyStroke&)>;
    explicit KeyInput(Post post) : post_(std::move(post)) {}

    // Updates shift_flags (the BIOS keyboard flags) from the event.
    WindowCommand key_down(const SDL_KeyboardEvent& event, uint8_t& shift_flags);
    void key_up(const SDL_KeyboardEvent& event, uint8_t& shift_flags);
    void text(const char* utf8);
    // The end of a batch of events: a key still waiting got no text.
    void settle();

  private:
    struct Pending {
        const KeyDef* key;
        uint8_t text_flags;  // the shift state the character is typed in (AltGr not as Alt)
        uint8_t flags;       // the whole shift state
        bool altgr;
    };

    Post post_;
    std::optional<Pending> pending_;
    bool swallow_text_ = false;  // text that belongs to a key already handled
    bool insert_on_ = false;
};

}  // namespace pc::sdl
