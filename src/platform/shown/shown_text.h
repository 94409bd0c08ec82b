// What the screen shows as text, for the clipboard (Ctrl+Ins) and for speech. A box
// (a ShownFrame, opened with the area it covers) collects the texts drawn inside its
// rectangle; a screen with text of its own to give (the calculator's display, the
// graph readout, an element page) opens a ShownText. The last one opened and not
// yet closed is on top; a frame with nothing drawn in it yet lets the one below show.
// Nothing here draws: the screens look exactly as they do without it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pc {

// A box's texts: a line per row of texts, left to right, as UTF-8.
class ShownFrame {
  public:
    ShownFrame(int left, int top, int right, int bottom);
    ShownFrame(ShownFrame&& other) noexcept;
    ShownFrame& operator=(ShownFrame&& other) noexcept;
    ~ShownFrame();
    // What the box covered is back: its texts are gone.
    void clear() const;

  private:
    int id_;
};

// Text a screen gives for what it shows. copy gives the clipboard's text (UTF-8, a
// line each, without the last end of line); spoken, when set, the words for speech
// (else the copy is spoken), each time they change unless only on request.
struct ShownContent {
    std::string what;  // "the display": named in the window title after a copy
    std::function<std::string()> copy;
    std::function<std::string()> spoken = {};
    bool spoken_on_request = false;  // a readout that follows the pointer
};

class ShownText {
  public:
    explicit ShownText(ShownContent content);
    ShownText(const ShownText&) = delete;
    ShownText& operator=(const ShownText&) = delete;
    ~ShownText();

  private:
    int id_;
};

// A text as the drawing kernel drew it: its box in screen pixels (turned for
// vertical text), colour number, font and size, in CP437.
struct DrawnText {
    int left = 0, top = 0, width = 0, height = 0;
    int colour = 0, font = 0, size = 0;
    bool vertical = false;
    std::string cp437;
};

// The drawing kernel's side: a text drawn; an area filled or cleared.
void note_text_drawn(const DrawnText& text);
void note_area_filled(int left, int top, int right, int bottom);

// Every text drawn while it lives, in order (a picture saved as vector keeps them).
class TextCapture {
  public:
    TextCapture();
    TextCapture(const TextCapture&) = delete;
    TextCapture& operator=(const TextCapture&) = delete;
    ~TextCapture();
    const std::vector<DrawnText>& texts() const { return texts_; }

  private:
    friend void note_text_drawn(const DrawnText& text);
    std::vector<DrawnText> texts_;
    TextCapture* outer_;
};

// What is on top, when there is anything to copy.
struct TopText {
    int id = 0;
    bool box = false;  // a frame: its lines are spoken as they come
    bool spoken_on_request = false;
    std::string what;
    std::string copy;                 // UTF-8, lines ending in "\n" but the last
    std::vector<std::string> spoken;  // the lines to say, of a box or a screen
};
std::optional<TopText> top_shown_text();

// Ctrl+Ins: the text on top goes to the clipboard and the window's title names it.
// False when nothing is shown as text (the key then reaches the program).
bool copy_shown_text();

}  // namespace pc
