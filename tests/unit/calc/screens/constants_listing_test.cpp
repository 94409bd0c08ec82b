#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/constants.h"
#include "platform/gfx/graphics.h"
#include "unit/calc/listing_fields.h"

namespace calc {
namespace {

using calc_test::fields;
using calc_test::PRODUCT_CONSTANTS;

// The listing is drawn in the small font at size 5, the left halves at x = 10 and
// the right ones at x = 320: each column starts at one place in every row, to
// within half a blank (blanks are all there is to move a field by), the names
// under the "CONSTANT" head, and no row runs past the panel's edge at 636.
TEST(ConstantsListingLayoutTest, ProductFileColumnsLineUpInTheSmallFont) {
    const auto listing = read_constants_listing(PRODUCT_CONSTANTS.string());
    ASSERT_TRUE(listing);
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    const int half_blank = gfx::textwidth(" ") / 2;
    const std::string heads =
        "#          CONSTANT                    #  SYMBOL    VALUE           UNIT";
    const int constant_head = 10 + gfx::textwidth(heads.substr(0, heads.find("CONSTANT")));
    const struct {
        const std::array<std::string, LISTING_ROWS>& rows;
        int x, words;
    } sides[] = {{listing->left, 10, 1}, {listing->right, 320, 3}};
    for (const auto& side : sides) {
        std::vector<std::vector<int>> starts;
        for (int row = 0; row <= CONSTANT_COUNT; ++row) {
            const std::string& text = side.rows[row];
            EXPECT_LE(side.x + gfx::textwidth(text), 634) << text;
            const auto row_fields = fields(text, side.words);
            ASSERT_EQ(row_fields.size(), std::size_t(side.words + 1)) << text;
            for (std::size_t i = 0; i < row_fields.size(); ++i) {
                if (starts.size() <= i) starts.emplace_back();
                starts[i].push_back(side.x + gfx::textwidth(text.substr(0, row_fields[i].first)));
            }
        }
        for (const auto& column : starts) {
            const auto [low, high] = std::minmax_element(column.begin(), column.end());
            const int middle = (*low + *high) / 2;
            EXPECT_LE(*high - middle, half_blank) << "column at " << middle << ", x = " << side.x;
            EXPECT_LE(middle - *low, half_blank) << "column at " << middle << ", x = " << side.x;
        }
        if (side.x == 10) {
            EXPECT_NEAR(starts[1][0], constant_head, half_blank);
        }
    }
}

}  // namespace
}  // namespace calc
