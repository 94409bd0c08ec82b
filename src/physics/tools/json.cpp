/*
 * A recursive-descent JSON reader. next_value looks at the first character that is not blank and
 * hands over to object, array, string_value or number, which call back into it for nested values.
 * All of them share the cursor at_: each starts at its first character and leaves the cursor just
 * past its last. The first error throws, so parse_json returns a complete value or none.
 */
#include "physics/tools/json.h"

#include <cstdlib>
#include <stdexcept>

namespace element_data {

namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonValue document() {
        JsonValue value = next_value();
        skip_blanks();
        if (at_ < text_.size()) fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(at_));
    }

    void skip_blanks() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }

    // Skips blanks first and throws at the end of the text, so callers can use the result without
    // a bounds check of their own.
    char peek() {
        skip_blanks();
        if (at_ >= text_.size()) fail("unexpected end");
        return text_[at_];
    }

    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++at_;
    }

    // Moves the cursor only on a match, so next_value can try one word after another. Only the
    // prefix is compared: in "nullx" the x is left over and makes the caller fail.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    JsonValue next_value() {
        const char c = peek();
        if (c == '{') return object();
        if (c == '[') return array();
        if (c == '"') return string_value();
        JsonValue value;
        // A fresh JsonValue is already null, and its boolean is already false, so only "true" has
        // to set anything.
        if (literal("null")) return value;
        value.kind = JsonValue::Kind::boolean;
        if (literal("true")) return value.boolean = true, value;
        if (literal("false")) return value;
        return number();
    }

    JsonValue object() {
        JsonValue value;
        value.kind = JsonValue::Kind::object;
        expect('{');
        if (peek() == '}') return ++at_, value;
        do {
            const std::string key = string_value().text;
            expect(':');
            // A repeated key keeps the last value. The map sorts by key, so the order in the
            // source is lost.
            value.members[key] = next_value();
        } while (peek() == ',' && ++at_);
        expect('}');
        return value;
    }

    JsonValue array() {
        JsonValue value;
        value.kind = JsonValue::Kind::array;
        expect('[');
        if (peek() == ']') return ++at_, value;
        // The ++at_ in the condition steps over the comma and is never 0 there, so it does not end
        // the loop. After a trailing comma, next_value meets "]" and fails.
        do value.items.push_back(next_value());
        while (peek() == ',' && ++at_);
        expect(']');
        return value;
    }

    JsonValue string_value() {
        expect('"');
        JsonValue value;
        value.kind = JsonValue::Kind::string;
        // Reads text_ directly instead of through peek, which would drop the blanks inside the
        // string.
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                escape(value.text);
                continue;
            }
            value.text += text_[at_++];
        }
        if (at_ >= text_.size()) fail("unterminated string");
        ++at_;
        return value;
    }

    void escape(std::string& out) {
        if (at_ + 1 >= text_.size()) fail("cut escape");
        const char c = text_[at_ + 1];
        at_ += 2;
        // The two strings run in parallel: 'n' is at index 5 of plain, and index 5 of meaning is
        // the line feed. Add to both or neither.
        const std::string_view plain = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
        if (const auto i = plain.find(c); i != std::string_view::npos) {
            out += meaning[i];
            return;
        }
        if (c != 'u' || at_ + 4 > text_.size()) fail("bad escape");
        append_utf8(out,
                    unsigned(std::strtoul(std::string(text_.substr(at_, 4)).c_str(), nullptr, 16)));
        at_ += 4;
    }

    static void append_utf8(std::string& out, unsigned code) {
        // The degree sign, 0xB0, takes the second branch and becomes the bytes C2 B0. Four hex
        // digits reach 0xFFFF at most, so three bytes are enough.
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | code >> 6);
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xE0 | code >> 12);
            out += char(0x80 | (code >> 6 & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    JsonValue number() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               std::string_view("+-.eE0123456789").find(text_[at_]) != std::string_view::npos)
            ++at_;
        // Catches every character that cannot open a value, since number is the last resort of
        // next_value.
        if (at_ == start) fail("unexpected character");
        JsonValue value;
        value.kind = JsonValue::Kind::number;
        value.text = std::string(text_.substr(start, at_ - start));
        value.number = std::strtod(value.text.c_str(), nullptr);
        return value;
    }

    // A view only: the source text must outlive the parser. The values returned hold copies of
    // their own.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    // One shared null value, so the reference stays valid and a lookup never inserts. Looking up a
    // member of a missing member gives null again.
    static const JsonValue none;
    const auto found = members.find(key);
    return found == members.end() ? none : found->second;
}

JsonValue parse_json(std::string_view text) {
    return Parser(text).document();
}

}  // namespace element_data
