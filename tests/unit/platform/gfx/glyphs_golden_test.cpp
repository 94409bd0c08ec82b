// The 95 printable ASCII characters of every font against kept pictures, so that a
// glyph drawn as another character ("^" as an arrow, "!" as "l") is seen.
//
// The pictures are tests/unit/platform/gfx/golden/glyphs-*.png. After a deliberate change
// to a font, run
//   QUILLET_UPDATE_GOLDEN=1 build/tests/unit_tests --gtest_filter='GlyphsGolden*'
// which writes new pictures instead of comparing; look at each before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "platform/machine/png.h"
#include "platform/machine/screen_image.h"
#include "unit/platform/gfx/gfx_fixture.h"

namespace gfx::test {
namespace {

namespace fs = std::filesystem;

constexpr int FIRST = 0x20, LAST = 0x7E;
constexpr int COLUMNS = 16;
constexpr int CELL_WIDTH = 40, CELL_HEIGHT = 64;

fs::path golden_path(const std::string& name) {
    return fs::path(QUILLET_SOURCE_DIR) / "tests/unit/platform/gfx/golden" /
           ("glyphs-" + name + ".png");
}

bool updating_golden() {
    const char* update = std::getenv("QUILLET_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int differing_pixels(const pc::RgbImage& a, const pc::RgbImage& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
        count +=
            a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
    return count;
}

void expect_matches_golden(const std::string& name) {
    // Without the pointer, wherever an earlier test left it.
    const pc::RgbImage picture = pc::render_screen(pc::machine().display, pc::MouseDriver{});
    const fs::path golden = golden_path(name);
    if (updating_golden()) {
        std::ofstream(golden, std::ios::binary) << pc::encode_png(picture);
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto kept = pc::decode_png(read_file(golden));
    ASSERT_TRUE(kept.has_value()) << "cannot read " << golden;
    ASSERT_EQ(picture.width, kept->width);
    ASSERT_EQ(picture.height, kept->height);
    EXPECT_EQ(differing_pixels(picture, *kept), 0) << name << " differs from " << golden;
}

struct StrokedFont {
    const char* name;
    int font;
    int size;
};

class GlyphsGoldenTest : public GraphicsTest, public testing::WithParamInterface<StrokedFont> {};

// Each character centred in its own cell, large enough to be read by eye.
TEST_P(GlyphsGoldenTest, AsciiGlyphsMatchTheKeptPicture) {
    const StrokedFont& f = GetParam();
    setcolor(15);
    settextstyle(f.font, HORIZ_DIR, f.size);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    for (int code = FIRST; code <= LAST; ++code) {
        const int column = (code - FIRST) % COLUMNS, row = (code - FIRST) / COLUMNS;
        setcolor(8);
        rectangle(column * CELL_WIDTH, row * CELL_HEIGHT, column * CELL_WIDTH + CELL_WIDTH - 1,
                  row * CELL_HEIGHT + CELL_HEIGHT - 1);
        setcolor(15);
        outtextxy(column * CELL_WIDTH + CELL_WIDTH / 2, row * CELL_HEIGHT + CELL_HEIGHT / 2,
                  std::string(1, static_cast<char>(code)));
    }
    expect_matches_golden(f.name);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GlyphsGoldenTest,
                         testing::Values(StrokedFont{"bitmap", DEFAULT_FONT, 3},
                                         StrokedFont{"triplex", TRIPLEX_FONT, 7},
                                         StrokedFont{"small", SMALL_FONT, 7},
                                         StrokedFont{"sans_serif", SANS_SERIF_FONT, 7},
                                         StrokedFont{"script", SCRIPT_FONT, 7}),
                         [](const testing::TestParamInfo<StrokedFont>& font) {
                             return std::string(font.param.name);
                         });

// The text screen of a window: the 8 x 16 font, one character a cell with a blank
// cell between neighbours.
TEST(GlyphsGoldenTextTest, AsciiGlyphsMatchTheKeptPicture) {
    pc::Display& display = pc::machine().display;
    pc::set_text_mode(display);
    display.cursor_visible = false;
    for (int code = FIRST; code <= LAST; ++code) {
        const int index = code - FIRST;
        display.cell(2 + 2 * (index % 32), 2 + 2 * (index / 32)) = uint16_t(0x0F00 | code);
    }
    display.touch();
    expect_matches_golden("text");
}

}  // namespace
}  // namespace gfx::test
