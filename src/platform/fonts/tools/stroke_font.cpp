#include "stroke_font.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>

#include "platform/fonts/fonts.h"

namespace fontgen {

namespace {

// Half units: the line box runs from the capital height to the descenders, the cell
// of the line-drawing characters fills it.
constexpr int HALF = 2;
constexpr int LINE_TOP = fonts::CAP_TOP, LINE_BOTTOM = fonts::DESCENT_BOTTOM;
constexpr int CELL_HALF_WIDTH = 8 * HALF;
constexpr int CAPITAL_ACCENT_RAISE = -7 * HALF;  // accents sit above capitals
constexpr int SMALL_NUM = 3, SMALL_DEN = 5;      // superscripts and fraction digits
constexpr int LOWERCASE_RAISE = -4 * HALF;       // a superscript letter's extra lift
constexpr int SIDE_BEARING = 3 * HALF;

struct OwnShape {
    uint8_t code;
    const char* glyph;
};

// Shapes the Hershey sets lack, drawn for all stroked fonts alike.
constexpr OwnShape OWN_SHAPES[] = {
    {0x01, "-9 9 | C 0,-3,8 ; D -3,-6,1 ; D 3,-6,1 ; -4,0 -2,2 0,3 2,2 4,0"},
    {0x02, "-9 9 | D 0,-3,8"},
    {0x03, "-8 8 | P 0,6 -7,-2 -7,-6 -5,-8 -2,-8 0,-5 2,-8 5,-8 7,-6 7,-2"},
    {0x04, "-8 8 | P 0,-10 7,-2 0,6 -7,-2"},
    {0x05, "-8 8 | D 0,-7,3 ; D -4,-2,3 ; D 4,-2,3 ; P -1,-2 1,-2 2,6 -2,6"},
    {0x06, "-8 8 | P 0,-10 7,-2 7,1 4,3 1,1 2,6 -2,6 -1,1 -4,3 -7,1 -7,-2"},
    {0x07, "-5 5 | D 0,-2,3"},
    {0x08, "-8 8 | -7,-9 7,-9 7,5 -7,5 -7,-9 ; D 0,-2,3"},
    {0x09, "-7 7 | C 0,-2,5"},
    {0x0A, "-8 8 | -7,-9 7,-9 7,5 -7,5 -7,-9 ; C 0,-2,4"},
    {0x0B, "-9 9 | C -2,1,5 ; 2,-3 7,-9 ; 3,-9 7,-9 7,-5"},
    {0x0C, "-7 7 | C 0,-5,5 ; 0,0 0,9 ; -4,5 4,5"},
    {0x0D, "-7 7 | D -3,6,3 ; 0,6 0,-10 4,-7"},
    {0x0E, "-9 9 | D -5,6,3 ; D 4,4,3 ; -2,6 -2,-10 7,-12 7,4"},
    {0x0F,
     "-9 9 | C 0,-2,4 ; 0,-10 0,-7 ; 0,3 0,6 ; -8,-2 -5,-2 ; 5,-2 8,-2 ; -6,-8 -4,-6 ; "
     "4,2 6,4 ; 6,-8 4,-6 ; -4,2 -6,4"},
    {0x10, "-8 8 | P -7,-8 7,0 -7,8"},
    {0x11, "-8 8 | P 7,-8 -7,0 7,8"},
    {0x12, "-6 6 | 0,-11 0,11 ; -4,-7 0,-11 4,-7 ; -4,7 0,11 4,7"},
    {0x14, "-8 8 | 1,-12 1,9 ; 5,-12 5,9 ; 6,-12 -2,-12 -5,-11 -6,-8 -5,-5 -2,-4 1,-4"},
    {0x16, "-8 8 | P -8,-2 8,-2 8,3 -8,3"},
    {0x17, "-6 6 | 0,-11 0,9 ; -4,-7 0,-11 4,-7 ; -4,5 0,9 4,5 ; -5,13 5,13"},
    {0x18, "-6 6 | 0,9 0,-12 ; -5,-7 0,-12 5,-7"},
    {0x19, "-6 6 | 0,-12 0,9 ; -5,4 0,9 5,4"},
    {0x1A, "-11 11 | -9,0 9,0 ; 4,-5 9,0 4,5"},
    {0x1B, "-11 11 | 9,0 -9,0 ; -4,-5 -9,0 -4,5"},
    {0x1C, "-8 8 | -6,-4 -6,4 6,4"},
    {0x1D, "-11 11 | -9,0 9,0 ; -5,-4 -9,0 -5,4 ; 5,-4 9,0 5,4"},
    {0x1E, "-9 9 | P 0,-8 8,6 -8,6"},
    {0x1F, "-9 9 | P -8,-6 8,-6 0,8"},
    {0x7F, "-9 9 | -7,9 -7,-2 0,-9 7,-2 7,9 -7,9"},
    {0x9C, "-9 9 | 5,-10 3,-12 0,-12 -2,-10 -3,-7 -3,9 ; -7,-2 3,-2 ; -7,9 7,9"},
    {0xA9, "-8 8 | -6,3 -6,-2 6,-2"},
    {0xAA, "-8 8 | -6,-2 6,-2 6,3"},
    {0xAE, "-8 8 | -1,-6 -6,0 -1,6 ; 5,-6 0,0 5,6"},
    {0xAF, "-8 8 | 1,-6 6,0 1,6 ; -5,-6 0,0 -5,6"},
    {0xDB, "-8 8 | P -8,-12 8,-12 8,16 -8,16"},
    {0xDC, "-8 8 | P -8,2 8,2 8,16 -8,16"},
    {0xDD, "-8 8 | P -8,-12 0,-12 0,16 -8,16"},
    {0xDE, "-8 8 | P 0,-12 8,-12 8,16 0,16"},
    {0xDF, "-8 8 | P -8,-12 8,-12 8,2 -8,2"},
    {0xEC,
     "-11 11 | 0,0 -2,-3 -5,-4 -7,-3 -8,0 -7,3 -5,4 -2,3 0,0 2,-3 5,-4 7,-3 8,0 7,3 "
     "5,4 2,3 0,0"},
    {0xEF, "-8 8 | -6,9 -6,-2 -5,-5 -3,-7 0,-8 3,-7 5,-5 6,-2 6,9"},
    {0xF0, "-10 10 | -8,-5 8,-5 ; -8,0 8,0 ; -8,5 8,5"},
    {0xF1, "-9 9 | 0,-9 0,5 ; -8,-2 8,-2 ; -8,9 8,9"},
    {0xF2, "-9 9 | -7,-11 7,-4 -7,3 ; -7,8 7,8"},
    {0xF3, "-9 9 | 7,-11 -7,-4 7,3 ; -7,8 7,8"},
    {0xF4, "-6 6 | 0,16 0,-9 1,-11 3,-12 5,-11"},
    {0xF5, "-6 6 | 0,-12 0,13 -1,15 -3,16 -5,15"},
    {0xF6, "-10 10 | -8,0 8,0 ; D 0,-6,1 ; D 0,6,1"},
    {0xF7, "-10 10 | -8,-2 -6,-4 -3,-4 3,0 6,0 8,-2 ; -8,4 -6,2 -3,2 3,6 6,6 8,4"},
    {0xF8, "-6 6 | C 0,-9,3"},
    {0xF9, "-5 5 | D 0,0,2"},
    {0xFA, "-4 4 | D 0,0,1"},
    {0xFB, "-9 11 | -8,-1 -5,-3 0,9 9,-16"},
    {0xFE, "-7 7 | P -5,-6 5,-6 5,4 -5,4"},
};

// ASCII characters that the Hershey sets draw as other ones: "^" as an up arrow,
// "`" as an opening quote, and "!" so thin that at the display's sizes it reads
// as "l" (here a wedge over a dot clear of it).
constexpr OwnShape ASCII_SHAPES[] = {
    {'!', "-5 5 | P -1,-12 1,-12 0,1 ; D 0,7,2"},
    {'^', "-7 7 | -5,-5 0,-12 5,-5"},
    {'`', "-4 4 | -2,-12 2,-7"},
};

// The small font is read at sizes 3 and 4, where its capitals stand 5 and 6 pixels
// high: Hershey's curves there round to boxes, and 0, 6, 8 and 9 (and e, a and s)
// look alike. These shapes keep what tells them apart, a stroke or an opening,
// clear of the others at those sizes. Digits advance a little less than Hershey's,
// so that the advanced page's widest line fits the screen.
constexpr OwnShape SMALL_SIZE_SHAPES[] = {
    {'0', "-9 9 | -3,-12 3,-12 6,-9 6,6 3,9 -3,9 -6,6 -6,-9 -3,-12"},
    {'1', "-9 9 | -4,-8 1,-12 1,9"},
    {'2', "-9 9 | -6,-9 -3,-12 3,-12 6,-9 6,-5 -6,9 6,9"},
    {'3', "-9 9 | -6,-12 6,-12 0,-3 3,-3 6,0 6,6 3,9 -3,9 -6,6"},
    {'4', "-9 9 | 3,9 3,-12 -6,3 6,3"},
    {'5', "-9 9 | 6,-12 -6,-12 -6,-2 3,-2 6,1 6,6 3,9 -3,9 -6,6"},
    {'6', "-9 9 | 4,-12 -3,-12 -6,-9 -6,6 -3,9 3,9 6,6 6,1 3,-2 -6,-2"},
    {'7', "-9 9 | -6,-12 6,-12 -2,9"},
    {'8',
     "-9 9 | -3,-2 -6,-5 -6,-9 -3,-12 3,-12 6,-9 6,-5 3,-2 -3,-2 -6,1 -6,6 -3,9 3,9 "
     "6,6 6,1 3,-2"},
    {'9', "-9 9 | 6,-2 -3,-2 -6,-5 -6,-9 -3,-12 3,-12 6,-9 6,6 3,9 -4,9"},
    {'a', "-8 8 | -4,-5 3,-5 5,-3 5,9 ; 5,1 -3,1 -5,3 -5,7 -3,9 2,9 5,6"},
    {'e', "-8 8 | -5,1 5,1 5,-3 3,-5 -3,-5 -5,-3 -5,7 -3,9 5,9"},
    {'s', "-8 8 | 5,-5 -3,-5 -5,-3 -5,-1 -3,1 3,1 5,3 5,7 3,9 -5,9"},
};

struct GreekLetter {
    uint8_t code;
    char transliterated;  // simplex sets: A Alpha, G Gamma, Q Theta, W Omega ...
    char alphabetical;    // complex sets: A Alpha, C Gamma, H Theta, X Omega ...
};

constexpr GreekLetter GREEK[] = {
    {0xE0, 'a', 'a'}, {0xE1, 'b', 'b'}, {0xE2, 'G', 'C'}, {0xE3, 'p', 'p'}, {0xE4, 'S', 'R'},
    {0xE5, 's', 'r'}, {0xE6, 'm', 'l'}, {0xE7, 't', 's'}, {0xE8, 'F', 'U'}, {0xE9, 'Q', 'H'},
    {0xEA, 'W', 'X'}, {0xEB, 'd', 'd'}, {0xED, 'f', 'u'}, {0xEE, 'e', 'e'},
};

enum Accent { ACUTE, GRAVE, CIRCUMFLEX, DIAERESIS, RING, TILDE, CEDILLA };

// Accents over lowercase letters; capitals raise them.
constexpr const char* ACCENT_SHAPES[] = {
    "-2 2 | -2,-7 2,-11",
    "-2 2 | -2,-11 2,-7",
    "-4 4 | -4,-8 0,-11 4,-8",
    "-4 4 | D -3,-9,1 ; D 3,-9,1",
    "-2 2 | C 0,-10,2",
    "-5 5 | -5,-8 -3,-10 -1,-10 1,-8 3,-8 5,-10",
    "-2 2 | 0,9 0,11 2,12 2,14 0,15 -2,15",
};

struct Accented {
    uint8_t code;
    char base;  // 'i' stands for the dotless i
    Accent accent;
};

constexpr Accented ACCENTED[] = {
    {0x80, 'C', CEDILLA},    {0x81, 'u', DIAERESIS}, {0x82, 'e', ACUTE},
    {0x83, 'a', CIRCUMFLEX}, {0x84, 'a', DIAERESIS}, {0x85, 'a', GRAVE},
    {0x86, 'a', RING},       {0x87, 'c', CEDILLA},   {0x88, 'e', CIRCUMFLEX},
    {0x89, 'e', DIAERESIS},  {0x8A, 'e', GRAVE},     {0x8B, 'i', DIAERESIS},
    {0x8C, 'i', CIRCUMFLEX}, {0x8D, 'i', GRAVE},     {0x8E, 'A', DIAERESIS},
    {0x8F, 'A', RING},       {0x90, 'E', ACUTE},     {0x93, 'o', CIRCUMFLEX},
    {0x94, 'o', DIAERESIS},  {0x95, 'o', GRAVE},     {0x96, 'u', CIRCUMFLEX},
    {0x97, 'u', GRAVE},      {0x98, 'y', DIAERESIS}, {0x99, 'O', DIAERESIS},
    {0x9A, 'U', DIAERESIS},  {0xA0, 'a', ACUTE},     {0xA1, 'i', ACUTE},
    {0xA2, 'o', ACUTE},      {0xA3, 'u', ACUTE},     {0xA4, 'n', TILDE},
    {0xA5, 'N', TILDE},
};

struct Joined {
    uint8_t code;
    const char* letters;
};

constexpr Joined JOINED[] = {{0x13, "!!"}, {0x91, "ae"}, {0x92, "AE"}, {0x9E, "Pts"}};

struct Overlay {
    uint8_t code;
    char base;
    const char* extra;
};

constexpr Overlay OVERLAYS[] = {
    {0x9B, 'c', "-1 1 | 0,-8 0,12"},
    {0x9D, 'Y', "-6 6 | -6,-1 6,-1 ; -6,3 6,3"},
};

// Arms of the line-drawing characters B3h-DAh: up, down, left, right; 1 single, 2 double.
constexpr const char* BOX_ARMS[] = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",
};

class Builder {
  public:
    Builder(const std::vector<Glyph>& latin, const std::vector<Glyph>& greek, GreekOrder order,
            bool small_sizes)
        : latin_(latin), greek_(greek), greek_order_(order), small_sizes_(small_sizes) {}

    StrokeFontGlyphs build() {
        for (int code = 0x20; code < 0x7F; ++code) glyphs_[code] = ascii(char(code));
        for (auto& shape : ASCII_SHAPES) glyphs_[shape.code] = own_glyph(shape.glyph);
        glyphs_[0] = glyphs_[0xFF] = ascii(' ');
        glyphs_[0x9F] = ascii('f');
        for (auto& shape : OWN_SHAPES) glyphs_[shape.code] = own_glyph(shape.glyph);
        for (auto& g : GREEK)
            glyphs_[g.code] =
                from(greek_,
                     greek_order_ == GreekOrder::ALPHABETICAL ? g.alphabetical : g.transliterated);
        for (auto& a : ACCENTED) glyphs_[a.code] = accented(a);
        for (auto& j : JOINED) glyphs_[j.code] = joined_letters(j.letters);
        for (auto& o : OVERLAYS) glyphs_[o.code] = overlaid(ascii(o.base), own_glyph(o.extra));
        add_small_forms();
        add_shades();
        for (int code = 0xB3; code <= 0xDA; ++code) glyphs_[code] = box(BOX_ARMS[code - 0xB3]);
        check_coverage();
        return glyphs_;
    }

  private:
    static Glyph from(const std::vector<Glyph>& font, char c) {
        std::size_t index = uint8_t(c) - 0x20;
        if (index >= font.size()) throw std::runtime_error("font lacks a glyph");
        return with_advance(font[index]);
    }

    // A few Hershey glyphs carry no advance (roman triplex J): they get their strokes'
    // extent and a bearing on each side.
    static Glyph with_advance(Glyph glyph) {
        if (glyph.width() > 0 || glyph.empty()) return glyph;
        glyph.left = INT_MAX, glyph.right = INT_MIN;
        for (const Stroke& s : glyph.strokes)
            for (const Point& p : s.points)
                glyph.left = std::min(glyph.left, p.x), glyph.right = std::max(glyph.right, p.x);
        glyph.left -= SIDE_BEARING;
        glyph.right += SIDE_BEARING;
        return glyph;
    }
    // The font's own glyph, or the shape that replaces it at small sizes.
    Glyph ascii(char c) const {
        if (small_sizes_)
            for (auto& shape : SMALL_SIZE_SHAPES)
                if (shape.code == uint8_t(c)) return own_glyph(shape.glyph);
        return from(latin_, c);
    }

    Glyph accented(const Accented& a) const {
        Glyph base = a.base == 'i' ? own_glyph("-4 4 | 0,-5 0,9") : ascii(a.base);
        Glyph accent = own_glyph(ACCENT_SHAPES[a.accent]);
        bool capital = a.base >= 'A' && a.base <= 'Z';
        if (capital && a.accent != CEDILLA) accent = translated(accent, 0, CAPITAL_ACCENT_RAISE);
        return overlaid(base, accent);
    }

    // Built from the ASCII glyphs as this font draws them (its own "!" included).
    Glyph joined_letters(const char* letters) const {
        Glyph glyph = glyphs_[uint8_t(letters[0])];
        for (const char* c = letters + 1; *c; ++c) glyph = joined(glyph, glyphs_[uint8_t(*c)]);
        return glyph;
    }

    Glyph small(char c, int dx, int dy) const {
        Glyph glyph = scaled(ascii(c), SMALL_NUM, SMALL_DEN, fonts::CAP_TOP);
        return translated(glyph, dx, dy + (c >= 'a' && c <= 'z' ? LOWERCASE_RAISE : 0));
    }

    Glyph fraction(char numerator, char denominator) const {
        Glyph glyph = own_glyph("-10 10 | -5,8 5,-10");
        for (const Glyph& part :
             {small(numerator, -5 * HALF, 0), small(denominator, 5 * HALF, 9 * HALF)})
            for (const Stroke& s : part.strokes) glyph.strokes.push_back(s);
        return glyph;
    }

    void add_small_forms() {
        glyphs_[0xFC] = small('n', 0, 0);
        glyphs_[0xFD] = small('2', 0, 0);
        glyphs_[0xA6] = overlaid(small('a', 0, 0), own_glyph("-4 4 | -4,-1 4,-1"));
        glyphs_[0xA7] = overlaid(small('o', 0, 0), own_glyph("-4 4 | -4,-1 4,-1"));
        glyphs_[0xAB] = fraction('1', '2');
        glyphs_[0xAC] = fraction('1', '4');
        glyphs_[0x15] = overlaid(small('S', 0, 0), small('S', 0, 7 * HALF));
        glyphs_[0xA8] = turned(ascii('?'));
        glyphs_[0xAD] = turned(glyphs_['!']);
    }

    // Dots on a grid that gets denser from light to dark shade.
    void add_shades() {
        for (int shade = 0; shade < 3; ++shade) {
            int step = (4 - shade) * HALF;
            Glyph glyph{-CELL_HALF_WIDTH, CELL_HALF_WIDTH, {}};
            for (int y = LINE_TOP + step / 2, row = 0; y < LINE_BOTTOM; y += step, ++row)
                for (int x = -CELL_HALF_WIDTH + (row % 2 ? step : step / 2); x < CELL_HALF_WIDTH;
                     x += step)
                    glyph.strokes.push_back({{{x, y}}, false});
            glyphs_[0xB0 + shade] = glyph;
        }
    }

    // Each arm runs from the cell's centre to its edge; double arms are two lines.
    static Glyph box(const char* arms) {
        Glyph glyph{-CELL_HALF_WIDTH, CELL_HALF_WIDTH, {}};
        const Point ends[4] = {
            {0, LINE_TOP}, {0, LINE_BOTTOM}, {-CELL_HALF_WIDTH, 0}, {CELL_HALF_WIDTH, 0}};
        for (int arm = 0; arm < 4; ++arm) {
            int lines = arms[arm] - '0';
            bool vertical = arm < 2;
            for (int i = 0; i < lines; ++i) {
                int offset = lines == 1 ? 0 : (i ? 2 : -2) * HALF;
                Point from = vertical ? Point{offset, 0} : Point{0, offset};
                Point to = vertical ? Point{offset, ends[arm].y} : Point{ends[arm].x, offset};
                glyph.strokes.push_back({{from, to}, false});
            }
        }
        return glyph;
    }

    void check_coverage() const {
        std::ostringstream missing;
        for (int code = 1; code < 0xFF; ++code)
            if (code != 0x20 && glyphs_[code].empty()) missing << ' ' << std::hex << code;
        if (!missing.str().empty()) throw std::runtime_error("no stroke glyph for" + missing.str());
    }

    const std::vector<Glyph>& latin_;
    const std::vector<Glyph>& greek_;
    GreekOrder greek_order_;
    bool small_sizes_;
    StrokeFontGlyphs glyphs_{};
};

}  // namespace

StrokeFontGlyphs build_stroke_font(const std::vector<Glyph>& latin, const std::vector<Glyph>& greek,
                                   GreekOrder order, bool small_sizes) {
    if (latin.size() < 95 || greek.size() < 95)
        throw std::runtime_error("not an ASCII Hershey font");
    return Builder(latin, greek, order, small_sizes).build();
}

}  // namespace fontgen
