#include "bitmaps.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/machine/cp437.h"

namespace fontgen {

namespace {

std::vector<uint8_t> read_gzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<uint8_t> data;
    uint8_t chunk[16384];
    int got;
    while ((got = gzread(file, chunk, sizeof chunk)) > 0)
        data.insert(data.end(), chunk, chunk + got);
    gzclose(file);
    if (got < 0) throw std::runtime_error("corrupt " + path);
    return data;
}

uint32_t word32(const std::vector<uint8_t>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}

struct PsfLayout {
    std::size_t glyphs_at, count, height, table_at;
    bool utf8_table;
};

PsfLayout psf_layout(const std::vector<uint8_t>& d) {
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        if (!(d[2] & 0x02)) throw std::runtime_error("PSF font without a Unicode table");
        std::size_t count = d[2] & 0x01 ? 512 : 256;
        return {4, count, d[3], 4 + count * d[3], false};
    }
    if (d.size() >= 32 && word32(d, 0) == 0x864AB572) {
        if (!(word32(d, 12) & 1)) throw std::runtime_error("PSF font without a Unicode table");
        if (word32(d, 28) != 8) throw std::runtime_error("PSF font not 8 pixels wide");
        std::size_t count = word32(d, 16), bytes = word32(d, 20);
        return {word32(d, 8), count, word32(d, 24), word32(d, 8) + count * bytes, true};
    }
    throw std::runtime_error("not a PSF font");
}

constexpr char32_t GLYPH_END = 0xFFFFFFFF;

// PSF 1 tables are 16-bit words ending each glyph's list with FFFFh; PSF 2 tables are
// UTF-8 ending with FFh. FEh/FFFEh starts a sequence, which single characters ignore.
std::vector<std::vector<char32_t>> psf_table(const std::vector<uint8_t>& d, const PsfLayout& l) {
    std::vector<std::vector<char32_t>> table(l.count);
    std::size_t at = l.table_at, glyph = 0;
    bool in_sequence = false;
    while (glyph < l.count && at < d.size()) {
        char32_t c;
        if (!l.utf8_table) {
            if (at + 1 >= d.size()) break;
            c = d[at] | d[at + 1] << 8;
            at += 2;
            if (c == 0xFFFF) c = GLYPH_END;
        } else {
            uint8_t b = d[at++];
            if (b == 0xFF) {
                c = GLYPH_END;
            } else if (b == 0xFE) {
                c = 0xFFFE;
            } else {
                int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
                c = extra ? b & (0x3F >> extra) : b;
                for (int i = 0; i < extra && at < d.size(); ++i) c = c << 6 | (d[at++] & 0x3F);
            }
        }
        if (c == GLYPH_END) {
            ++glyph;
            in_sequence = false;
        } else if (c == 0xFFFE) {
            in_sequence = true;
        } else if (!in_sequence) {
            table[glyph].push_back(c);
        }
    }
    return table;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw std::runtime_error("bad hex digit");
}

}  // namespace

BitmapFont read_psf(const std::string& path) {
    std::vector<uint8_t> data = read_gzip(path);
    PsfLayout layout = psf_layout(data);
    if (layout.table_at > data.size()) throw std::runtime_error("truncated " + path);
    auto table = psf_table(data, layout);
    BitmapFont font;
    for (std::size_t g = 0; g < layout.count; ++g) {
        auto rows = data.begin() + layout.glyphs_at + g * layout.height;
        if (!table[g].empty())
            font.emplace(table[g].front(), std::vector<uint8_t>(rows, rows + layout.height));
    }
    return font;
}

BitmapFont read_unifont_hex(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    BitmapFont font;
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos || line.size() - colon - 1 < 32) continue;
        std::string hex = line.substr(colon + 1, 32);
        if (line.size() - colon - 1 != 32 && line[colon + 33] != '\r') continue;  // 16 wide
        std::vector<uint8_t> rows(16);
        for (int r = 0; r < 16; ++r)
            rows[r] = hex_digit(hex[2 * r]) << 4 | hex_digit(hex[2 * r + 1]);
        font.emplace(char32_t(std::stoul(line.substr(0, colon), nullptr, 16)), rows);
    }
    return font;
}

std::vector<uint8_t> cp437_table(const std::vector<const BitmapFont*>& sources, int height) {
    std::vector<uint8_t> table(256 * height);
    std::ostringstream missing;
    for (int code = 1; code < 256; ++code) {
        char32_t c = pc::cp437_to_unicode(uint8_t(code));
        const std::vector<uint8_t>* found = nullptr;
        for (const BitmapFont* source : sources) {
            auto it = source->find(c);
            if (!found && it != source->end() && int(it->second.size()) == height)
                found = &it->second;
        }
        if (found)
            std::memcpy(&table[code * height], found->data(), height);
        else
            missing << ' ' << std::hex << code;
    }
    if (!missing.str().empty())
        throw std::runtime_error("no " + std::to_string(height) + "-row glyph for" + missing.str());
    return table;
}

const BitmapFont& own_8x8_glyphs() {
    static const BitmapFont own = {
        {U'►', {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},
        {U'◄', {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},
        // The Greek letters in the PC's own 8 x 8 shapes; folded 16-row ones blur.
        {U'α', {0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}},
        {U'Γ', {0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},
        {U'π', {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},
        {U'Σ', {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},
        {U'σ', {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},
        {U'µ', {0x00, 0x66, 0x66, 0x66, 0x66, 0x7C, 0x60, 0xC0}},
        {U'τ', {0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00}},
        {U'Φ', {0xFC, 0x30, 0x78, 0xCC, 0xCC, 0x78, 0x30, 0xFC}},
        {U'Θ', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},
        {U'Ω', {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},
        {U'δ', {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},
    };
    return own;
}

BitmapFont folded_to_8_rows(const BitmapFont& font) {
    // Source rows of each of the 8: the middle three one to one, the rest merged.
    constexpr int FIRST[9] = {0, 2, 4, 6, 7, 8, 9, 12, 16};
    BitmapFont folded;
    for (const auto& [c, rows] : font) {
        if (rows.size() != 16) continue;
        std::vector<uint8_t> out(8);
        for (int r = 0; r < 8; ++r)
            for (int s = FIRST[r]; s < FIRST[r + 1]; ++s) out[r] |= rows[s];
        folded.emplace(c, out);
    }
    return folded;
}

}  // namespace fontgen
