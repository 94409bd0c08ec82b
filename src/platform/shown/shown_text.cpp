#include "platform/shown/shown_text.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/machine/cp437.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

struct Rect {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A frame's texts by their corner: a text drawn again in the same place replaces it.
using Texts = std::map<std::pair<int, int>, DrawnText>;

struct Source {
    int id;
    std::optional<Rect> area;  // a frame
    Texts texts;
    ShownContent content;
};

struct Store {
    std::vector<Source> sources;  // the last is on top
    int next_id = 1;
};

// Never destroyed: boxes held in statics, and the speech at the exit hook, outlive
// the static destructors.
Store& store() {
    static Store& instance = *new Store;
    return instance;
}

Source* find(int id) {
    for (Source& s : store().sources)
        if (s.id == id) return &s;
    return nullptr;
}

int open_source(Source source) {
    Store& s = store();
    source.id = s.next_id++;
    const int id = source.id;
    s.sources.push_back(std::move(source));
    return id;
}

void close_source(int id) {
    auto& sources = store().sources;
    std::erase_if(sources, [id](const Source& s) { return s.id == id; });
}

// A button drawn pressed moves its label a pixel down: still the same row.
constexpr int ROW_SLACK = 2;

// One row's texts left to right; texts that touch are one word.
std::string row_text(std::vector<const DrawnText*> row) {
    std::stable_sort(row.begin(), row.end(),
                     [](const DrawnText* a, const DrawnText* b) { return a->left < b->left; });
    std::string line;
    const DrawnText* previous = nullptr;
    for (const DrawnText* text : row) {
        const bool apart = previous && text->left > previous->left + previous->width + 1;
        line += (apart ? " " : "") + cp437_to_utf8(text->cp437);
        previous = text;
    }
    // The blanks that place a text in its box are not part of the line.
    const auto end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    line.erase(0, line.find_first_not_of(' '));
    return line;
}

// Texts whose tops are within a row's slack are one line.
std::vector<std::string> lines_of(const Texts& texts) {
    std::vector<const DrawnText*> order;
    for (const auto& [corner, text] : texts) order.push_back(&text);
    std::stable_sort(order.begin(), order.end(),
                     [](const DrawnText* a, const DrawnText* b) { return a->top < b->top; });
    std::vector<std::string> lines;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first;
        while (end < order.size() && order[end]->top - order[first]->top <= ROW_SLACK) ++end;
        std::string line = row_text({order.begin() + long(first), order.begin() + long(end)});
        if (!line.empty()) lines.push_back(std::move(line));
        first = end;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TextCapture* capture = nullptr;  // the innermost one alive

// The topmost frame that holds the point.
Source* frame_at(int x, int y) {
    auto& sources = store().sources;
    for (auto s = sources.rbegin(); s != sources.rend(); ++s)
        if (s->area && s->area->holds(x, y)) return &*s;
    return nullptr;
}

}  // namespace

ShownFrame::ShownFrame(int left, int top, int right, int bottom)
    : id_(open_source(Source{0, Rect{left, top, right, bottom}, {}, {"the message", {}, {}}})) {}

ShownFrame::ShownFrame(ShownFrame&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShownFrame& ShownFrame::operator=(ShownFrame&& other) noexcept {
    if (this != &other) {
        if (id_) close_source(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ShownFrame::~ShownFrame() {
    if (id_) close_source(id_);
}

void ShownFrame::clear() const {
    if (Source* s = find(id_)) s->texts.clear();
}

ShownText::ShownText(ShownContent content)
    : id_(open_source(Source{0, std::nullopt, {}, std::move(content)})) {}

ShownText::~ShownText() {
    close_source(id_);
}

TextCapture::TextCapture() : outer_(std::exchange(capture, this)) {}

TextCapture::~TextCapture() {
    capture = outer_;
}

void note_text_drawn(const DrawnText& text) {
    if (capture) capture->texts_.push_back(text);
    if (store().sources.empty()) return;
    Source* frame = frame_at(text.left, text.top);
    if (frame) frame->texts[{text.left, text.top}] = text;
}

void note_area_filled(int left, int top, int right, int bottom) {
    const Rect area{left, top, right, bottom};
    for (Source& s : store().sources) {
        if (!s.area) continue;
        std::erase_if(s.texts, [&](const auto& entry) {
            return area.holds(entry.first.first, entry.first.second);
        });
    }
}

std::optional<TopText> top_shown_text() {
    const auto& sources = store().sources;
    for (auto s = sources.rbegin(); s != sources.rend(); ++s) {
        TopText top{s->id, s->area.has_value(), s->content.spoken_on_request, s->content.what, {},
                    {}};
        if (s->area) {
            top.spoken = lines_of(s->texts);
            if (top.spoken.empty()) continue;
            top.copy = joined(top.spoken);
        } else {
            top.copy = s->content.copy ? s->content.copy() : std::string();
            const std::string words = s->content.spoken ? s->content.spoken() : top.copy;
            top.spoken = split_lines(words);
        }
        return top;
    }
    return std::nullopt;
}

bool copy_shown_text() {
    const std::optional<TopText> top = top_shown_text();
    if (!top) return false;
    if (top->copy.empty()) return true;  // nothing to copy now, but the key was meant here
    set_clipboard(top->copy);
    show_window_notice("copied " + top->what);
    return true;
}

}  // namespace pc
