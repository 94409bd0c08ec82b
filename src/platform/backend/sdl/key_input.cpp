#include "platform/backend/sdl/key_input.h"

#include <string>

#include "platform/backend/sdl/keymap.h"
#include "platform/machine/cp437.h"

namespace pc::sdl {

namespace {

bool is_modifier(SDL_Scancode scancode) {
    return scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI;
}

std::u32string decode_utf8(const char* text) {
    std::u32string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        int length = *p < 0x80 ? 1 : *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? *p : *p & (0x7F >> length);
        int i = 1;
        for (; i < length && (p[i] & 0xC0) == 0x80; ++i) code = (code << 6) | (p[i] & 0x3F);
        if (i == length) out += code;
        p += i;
    }
    return out;
}

}  // namespace

// The modifiers come from the event itself: SDL's current state is already past the
// events still queued.
WindowCommand KeyInput::key_down(const SDL_KeyboardEvent& event, uint8_t& shift_flags) {
    settle();  // a key that gave no text before this one
    SDL_Scancode scancode = event.keysym.scancode;
    uint16_t modifiers = event.keysym.mod;
    if (scancode == SDL_SCANCODE_INSERT && !event.repeat) insert_on_ = !insert_on_;
    uint8_t flags = shift_flags = shift_flags_of(modifiers, insert_on_);
    // A key handled here has its text, if any, already: text that follows is dropped.
    swallow_text_ = true;

    bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && (modifiers & KMOD_ALT)) {
        return event.repeat ? WindowCommand::none : WindowCommand::toggle_full_screen;
    }
    if (scancode == SDL_SCANCODE_F12) {
        return event.repeat ? WindowCommand::none : WindowCommand::screenshot;
    }
    bool break_key = scancode == SDL_SCANCODE_PAUSE || scancode == SDL_SCANCODE_SCROLLLOCK;
    if (break_key && (flags & SHIFT_CTRL)) {
        post_(ctrl_break(flags));
        return WindowCommand::none;
    }
    if (is_modifier(scancode)) return WindowCommand::none;
    std::optional<Set1Key> set1 = set1_of_sdl(scancode);
    const KeyDef* key = set1 ? key_by_scan(set1->scan, set1->e0) : nullptr;
    if (!key) {
        swallow_text_ = false;  // a key the PC lacks types its text alone
        return WindowCommand::none;
    }
    bool altgr = (modifiers & KMOD_RALT) && !(modifiers & (KMOD_LALT | KMOD_CTRL));
    uint8_t text_flags = altgr ? uint8_t(flags & ~SHIFT_ALT) : flags;
    if (types_character(*key, text_flags)) {
        pending_ = Pending{key, text_flags, flags, altgr};
        swallow_text_ = false;
        return WindowCommand::none;
    }
    post_(stroke_for(*key, flags));
    return WindowCommand::none;
}

void KeyInput::key_up(const SDL_KeyboardEvent& event, uint8_t& shift_flags) {
    shift_flags = shift_flags_of(event.keysym.mod, insert_on_);
}

void KeyInput::text(const char* utf8) {
    for (char32_t character : decode_utf8(utf8)) {
        std::optional<uint8_t> code = unicode_to_cp437(character);
        if (!code) continue;
        if (pending_) {
            post_(window_stroke(*pending_->key, pending_->text_flags, *code));
            pending_.reset();
        } else if (!swallow_text_) {
            post_(stroke_for_char(*code));  // text without a key of its own
        }
    }
    swallow_text_ = false;
}

// A key that waited for its text and got none: with right Alt on a layout without
// AltGr it is an Alt combination; otherwise a dead key that only starts the next
// character.
void KeyInput::settle() {
    if (pending_ && pending_->altgr) post_(stroke_for(*pending_->key, pending_->flags));
    pending_.reset();
    swallow_text_ = false;
}

}  // namespace pc::sdl
