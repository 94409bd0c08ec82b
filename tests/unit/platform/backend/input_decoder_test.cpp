#include "platform/backend/tty/input_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using pc::tty::InputEvent;

std::string describe(const InputEvent& event) {
    char text[64];
    switch (event.kind) {
        case InputEvent::Kind::key:
            std::snprintf(text, sizeof text, "key %04X %02X%s", event.key.word, event.key.scan,
                          event.key.e0_prefix ? " e0" : "");
            break;
        case InputEvent::Kind::mouse_move:
            std::snprintf(text, sizeof text, "move %d %d", event.x, event.y);
            break;
        case InputEvent::Kind::mouse_button:
            std::snprintf(text, sizeof text, "%s %d", event.down ? "down" : "up", event.button);
            break;
    }
    return text;
}

std::vector<std::string> decode(const std::vector<std::string>& chunks) {
    pc::tty::InputDecoder decoder;
    std::vector<InputEvent> events;
    for (const std::string& chunk : chunks) decoder.feed(chunk, events);
    decoder.flush(events);
    std::vector<std::string> described;
    for (const InputEvent& event : events) described.push_back(describe(event));
    return described;
}

struct DecodeCase {
    const char* name;
    std::vector<std::string> bytes;  // as the terminal's reads deliver them
    std::vector<std::string> events;
};

TEST(InputDecoderTest, BytesBecomeBiosKeyWords) {
    const DecodeCase cases[] = {
        {"letter", {"a"}, {"key 1E61 1E"}},
        {"capital", {"A"}, {"key 1E41 1E"}},
        {"digit and plus", {"7+"}, {"key 0837 08", "key 0D2B 0D"}},
        {"space", {" "}, {"key 3920 39"}},
        {"Enter", {"\r"}, {"key 1C0D 1C"}},
        {"Backspace as DEL", {"\x7f"}, {"key 0E08 0E"}},
        {"Backspace as ^H", {"\b"}, {"key 0E08 0E"}},
        {"Tab", {"\t"}, {"key 0F09 0F"}},
        {"Esc alone", {"\x1b"}, {"key 011B 01"}},
        {"Ctrl+C is a key", {"\x03"}, {"key 2E03 2E"}},
        {"Ctrl+Z", {"\x1a"}, {"key 2C1A 2C"}},
        {"Ctrl+J", {"\n"}, {"key 240A 24"}},
        {"Alt+X", {"\x1bx"}, {"key 2D00 2D"}},
        {"Alt+Shift+X", {"\x1bX"}, {"key 2D00 2D"}},
        {"two Escs", {"\x1b\x1b"}, {"key 011B 01", "key 011B 01"}},
        {"Up", {"\x1b[A"}, {"key 4800 48 e0"}},
        {"Up in SS3 form", {"\x1bOA"}, {"key 4800 48 e0"}},
        {"Home", {"\x1b[H"}, {"key 4700 47 e0"}},
        {"End", {"\x1b[4~"}, {"key 4F00 4F e0"}},
        {"Ins", {"\x1b[2~"}, {"key 5200 52 e0"}},
        {"Del", {"\x1b[3~"}, {"key 5300 53 e0"}},
        {"PgUp", {"\x1b[5~"}, {"key 4900 49 e0"}},
        {"Ctrl+PgUp", {"\x1b[5;5~"}, {"key 8400 49 e0"}},
        {"Ctrl+PgDn", {"\x1b[6;5~"}, {"key 7600 51 e0"}},
        {"Alt+PgDn keeps its scan code", {"\x1b[6;3~"}, {"key 0000 51 e0"}},
        {"Ctrl+Left", {"\x1b[1;5D"}, {"key 7300 4B e0"}},
        {"F1 SS3", {"\x1bOP"}, {"key 3B00 3B"}},
        {"F1 tilde", {"\x1b[11~"}, {"key 3B00 3B"}},
        {"Shift+F1", {"\x1b[1;2P"}, {"key 5400 3B"}},
        {"F10", {"\x1b[21~"}, {"key 4400 44"}},
        {"F12", {"\x1b[24~"}, {"key 0000 58"}},
        {"F1 Linux console", {"\x1b[[A"}, {"key 3B00 3B"}},
        {"Shift+Tab", {"\x1b[Z"}, {"key 0F00 0F"}},
        {"UTF-8 e-acute", {"é"}, {"key 0082 00"}},
        {"UTF-8 pi", {"π"}, {"key 00E3 00"}},
        {"no CP437 code", {"€x"}, {"key 2D78 2D"}},
        {"sequence split over reads", {"\x1b[", "6;5", "~"}, {"key 7600 51 e0"}},
        {"UTF-8 split over reads", {"\xc3", "\xa9"}, {"key 0082 00"}},
        {"unknown sequence ignored", {"\x1b[?1;2cq"}, {"key 1071 10"}},
        {"bracketed paste keeps its text",
         {"\x1b[200~a", "b\x1b[201~"},
         {"key 1E61 1E", "key 3062 30"}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(decode(c.bytes), c.events) << c.name;
}

TEST(InputDecoderTest, EscBeforeACharacterIsAltWithItsShiftState) {
    const struct {
        const char* name;
        std::string bytes;
        uint16_t word;
        uint8_t flags;
    } cases[] = {
        {"Alt+S", "\x1bs", 0x1F00, pc::SHIFT_ALT},
        {"Alt+Shift+S", "\x1bS", 0x1F00, pc::SHIFT_ALT | pc::SHIFT_LEFT},
        {"Alt+1",
         "\x1b"
         "1",
         0x7800, pc::SHIFT_ALT},
        {"Alt+Shift+1", "\x1b!", 0x7800, pc::SHIFT_ALT | pc::SHIFT_LEFT},
        {"Alt+-", "\x1b-", 0x8200, pc::SHIFT_ALT},
        {"Alt+=", "\x1b=", 0x8300, pc::SHIFT_ALT},
        {"Ctrl+Alt+S", "\x1b\x13", 0x1F00, pc::SHIFT_ALT | pc::SHIFT_CTRL},
    };
    for (const auto& c : cases) {
        pc::tty::InputDecoder decoder;
        std::vector<InputEvent> events;
        decoder.feed(c.bytes, events);
        decoder.flush(events);
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(events[0].key.word, c.word) << c.name;
        EXPECT_EQ(events[0].key.shift_flags, c.flags) << c.name;
    }
}

TEST(InputDecoderTest, SgrMouseReportsBecomeTextCoordinates) {
    const DecodeCase cases[] = {
        {"left press", {"\x1b[<0;11;6M"}, {"move 80 40", "down 0"}},
        {"left release", {"\x1b[<0;11;6m"}, {"move 80 40", "up 0"}},
        {"right press top-left", {"\x1b[<2;1;1M"}, {"move 0 0", "down 1"}},
        {"drag", {"\x1b[<32;3;25M"}, {"move 16 192"}},
        {"wheel", {"\x1b[<64;80;1M"}, {"move 632 0"}},
        {"middle button", {"\x1b[<1;2;2M"}, {"move 8 8"}},
        {"report then key", {"\x1b[<0;1;1Mz"}, {"move 0 0", "down 0", "key 2C7A 2C"}},
        // A terminal larger than the 80 x 25 screen, or a report with no cell.
        {"past the screen", {"\x1b[<0;200;90M"}, {"move 632 192", "down 0"}},
        {"largest cell number", {"\x1b[<0;2147483647;2147483647m"}, {"move 632 192", "up 0"}},
        {"cell zero", {"\x1b[<0;0;0M"}, {"move 0 0", "down 0"}},
        // Numbers that do not fit an int, and negative ones, are cells out of range too.
        {"huge coordinates", {"\x1b[<0;2147483647;99999999999M"}, {"move 632 0", "down 0"}},
        {"negative coordinates", {"\x1b[<0;-2147483648;-5m"}, {"move 0 0", "up 0"}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(decode(c.bytes), c.events) << c.name;
}

TEST(InputDecoderTest, LoneEscWaitsForTheFlush) {
    pc::tty::InputDecoder decoder;
    std::vector<InputEvent> events;
    decoder.feed("\x1b", events);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(decoder.pending());
    decoder.flush(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key.word, 0x011B);
    EXPECT_FALSE(decoder.pending());
}

// Endless parameters as 4 KB reads deliver them: the decoder holds no more than a
// sequence's worth, drops the sequence whole, and decodes what follows it.
TEST(InputDecoderTest, AnEndlessSequenceIsDroppedWhole) {
    const std::string digits(4096, '7');
    struct {
        const char* name;
        std::string end;  // what ends the endless sequence, and a key after it
        std::vector<std::string> events;
    } cases[] = {
        {"a final byte ends it", "mx", {"key 2D78 2D"}},
        {"a control byte ends it and counts", "\x1b[A", {"key 4800 48 e0"}},
        {"the flush ends it", "", {"key 2D78 2D"}},
    };
    for (const auto& c : cases) {
        pc::tty::InputDecoder decoder;
        std::vector<InputEvent> events;
        decoder.feed("\x1b[", events);
        size_t most_held = 0;
        for (int read = 0; read < 2560; ++read) {  // 10 MB
            decoder.feed(digits, events);
            most_held = std::max(most_held, decoder.held());
        }
        EXPECT_LE(most_held, 64u) << c.name;
        EXPECT_TRUE(decoder.pending()) << c.name;
        if (c.end.empty()) {
            decoder.flush(events);
            decoder.feed("x", events);
        } else {
            decoder.feed(c.end, events);
        }
        decoder.flush(events);
        std::vector<std::string> described;
        for (const InputEvent& event : events) described.push_back(describe(event));
        EXPECT_EQ(described, c.events) << c.name;
    }
}

// A sequence that ends within one read is held to the same length as one that comes
// in pieces: up to 65 bytes it is a key, longer it is dropped whole, however it is read.
TEST(InputDecoderTest, ALongSequenceIsTheSameReadWholeOrInPieces) {
    const auto up_padded_to = [](size_t length) {
        return "\x1b[" + std::string(length - 4, '0') + "1A";  // Up, its 1 written long
    };
    const auto bytewise = [](const std::string& bytes) {
        std::vector<std::string> chunks;
        for (char byte : bytes) chunks.emplace_back(1, byte);
        return chunks;
    };
    const struct {
        size_t length;
        std::vector<std::string> events;
    } cases[] = {
        {65, {"key 4800 48 e0", "key 2D78 2D"}},
        {66, {"key 2D78 2D"}},
        {4096, {"key 2D78 2D"}},
    };
    for (const auto& c : cases) {
        const std::string bytes = up_padded_to(c.length) + "x";
        EXPECT_EQ(decode({bytes}), c.events) << c.length << " bytes in one read";
        EXPECT_EQ(decode(bytewise(bytes)), c.events) << c.length << " bytes one at a time";
    }
}

}  // namespace
