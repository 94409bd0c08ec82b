#include "calc/screens/paste.h"

#include <cctype>
#include <string>

#include "calc/keypad.h"
#include "calc/state.h"

namespace calc {

namespace {

bool is_digit_of(char c, int base) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    switch (base) {
        case BIN:
            return upper == '0' || upper == '1';
        case OCT:
            return upper >= '0' && upper <= '7';
        case HEX:
            return std::isxdigit(static_cast<unsigned char>(upper)) != 0;
        default:
            return std::isdigit(static_cast<unsigned char>(upper)) != 0;
    }
}

// Reads numbers and operators in turn, so that every operator has the operands
// it needs and no number is typed where the calculator would drop it.
class Reader {
  public:
    Reader(std::string_view text, int base) : text_(text), base_(base) {}

    std::optional<std::vector<Key>> keys() {
        if (text_.empty()) return std::nullopt;
        while (at_ < text_.size()) {
            if (!(starts_number() ? number() : operator_key())) return std::nullopt;
        }
        return keys_;
    }

  private:
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }

    bool starts_digits(std::size_t ahead) const {
        return is_digit_of(peek(ahead), base_) || peek(ahead) == '.';
    }

    // A "-" is a sign only where an operand is expected.
    bool starts_number() const {
        return starts_digits(0) || (peek() == '-' && !after_operand_ && starts_digits(1));
    }

    // Digits (with at most one point when allowed), at least one; false when malformed.
    bool digits(std::vector<Key>& out, bool point_allowed) {
        bool point = false, digit = false;
        for (; starts_digits(0); ++at_) {
            if (peek() == '.') {
                if (point || !point_allowed) return false;
                point = true;
                out.push_back(Key::point);
            } else {
                digit = true;
                out.push_back(key_for_character(peek()));
            }
        }
        return digit;
    }

    bool number() {
        if (after_operand_) return false;
        const bool negative = peek() == '-';
        if (negative) ++at_;
        std::vector<Key> mantissa;
        if (!digits(mantissa, true)) return false;
        if (negative) mantissa.push_back(Key::change_sign);
        after_operand_ = true;
        if (base_ != DEC || (peek() != 'e' && peek() != 'E')) {
            keys_.insert(keys_.end(), mantissa.begin(), mantissa.end());
            return true;
        }
        return exponent(mantissa);
    }

    bool exponent(const std::vector<Key>& mantissa) {
        ++at_;
        const bool negative = peek() == '-';
        if (negative || peek() == '+') ++at_;
        std::vector<Key> power;
        if (!std::isdigit(static_cast<unsigned char>(peek())) || !digits(power, false))
            return false;
        if (negative) power.push_back(Key::change_sign);
        keys_.push_back(Key::open_parenthesis);
        keys_.insert(keys_.end(), mantissa.begin(), mantissa.end());
        keys_.push_back(Key::exp);
        keys_.insert(keys_.end(), power.begin(), power.end());
        keys_.push_back(Key::close_parenthesis);
        return true;
    }

    // "-(" negates a parenthesis where a calculation or a parenthesis begins: the
    // calculator subtracts it from 0 there.
    bool negates_parenthesis() const {
        const bool begins = at_ == 0 || text_[at_ - 1] == '(';
        return peek() == '-' && peek(1) == '(' && begins;
    }

    bool operator_key() {
        const char c = peek();
        const bool binary = std::string_view("+-*/^").find(c) != std::string_view::npos;
        if (binary && !after_operand_ && !negates_parenthesis()) return false;
        if ((c == '%' || c == '=' || c == ')') && !after_operand_) return false;
        if (c == '(' && after_operand_) return false;
        if (!binary && std::string_view("%=()").find(c) == std::string_view::npos) return false;
        keys_.push_back(c == '=' ? Key::equals : key_for_character(c));
        after_operand_ = !binary && c != '(';
        ++at_;
        return true;
    }

    std::string text_;
    int base_;
    std::size_t at_ = 0;
    bool after_operand_ = false;
    std::vector<Key> keys_;
};

}  // namespace

std::optional<std::vector<Key>> paste_keys(std::string_view text, int number_base,
                                           ui::NumberFormat format) {
    if (text.size() > PASTE_LIMIT) return std::nullopt;
    const std::optional<std::string> plain = ui::plain_number_text(text, format);
    if (!plain) return std::nullopt;
    return Reader(*plain, number_base).keys();
}

}  // namespace calc
