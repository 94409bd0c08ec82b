#include "ui/pointer_shapes.h"

#include <string_view>

namespace ui {

namespace {

// Each picture is 16 rows of 16 pixels: '.' transparent, '#' black, 'o' white,
// 'x' inverted (screen mask bit, cursor mask bit: 1 0, 0 0, 0 1, 1 1).
using Picture = std::array<std::string_view, 16>;

struct ShapeSource {
    int hot_x, hot_y;
    Picture picture;
};

constexpr pc::PointerShape compile(const ShapeSource& source) {
    pc::PointerShape shape{source.hot_x, source.hot_y, {}};
    for (int row = 0; row < 16; ++row) {
        uint16_t screen = 0, cursor = 0;
        for (int column = 0; column < 16; ++column) {
            char pixel = source.picture[row][column];
            uint16_t bit = uint16_t(0x8000 >> column);
            if (pixel == '.' || pixel == 'x') screen |= bit;
            if (pixel == 'o' || pixel == 'x') cursor |= bit;
        }
        shape.masks[row] = screen;
        shape.masks[16 + row] = cursor;
    }
    return shape;
}

// Each picture is drawn one row a line.
// clang-format off
constexpr ShapeSource SOURCES[POINTER_SHAPE_COUNT] = {
    {1, 1, {  // arrow pointing up-left
        "................",
        ".#..............",
        ".##.............",
        ".#o#............",
        ".#oo#...........",
        ".#ooo#..........",
        ".#oooo#.........",
        ".#ooooo#........",
        ".#oooooo#.......",
        ".#ooooooo#......",
        ".#oooo#####.....",
        ".#oo#oo#........",
        ".#o#.#oo#.......",
        ".##...#oo#......",
        "......#oo#......",
        ".......##......."
    }},
    {6, 8, {  // tick mark
        "................",
        "..............##",
        ".............#o#",
        "............#oo#",
        "...........#oo#.",
        "..........#oo#..",
        ".##......#oo#...",
        "#oo#....#oo#....",
        ".#oo#..#oo#.....",
        "..#oo##oo#......",
        "...#oooo#.......",
        "....#oo#........",
        ".....##.........",
        "................",
        "................",
        "................"
    }},
    {7, 7, {  // cross-hair
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        "................",
        "xxxxxx...xxxxxx.",
        "................",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        "................"
    }},
    {7, 7, {  // diagonal cross
        "x.............x.",
        ".x...........x..",
        "..x.........x...",
        "...x.......x....",
        "....x.....x.....",
        ".....x...x......",
        "................",
        "................",
        "................",
        ".....x...x......",
        "....x.....x.....",
        "...x.......x....",
        "..x.........x...",
        ".x...........x..",
        "x.............x.",
        "................"
    }},
    {4, 1, {  // hand pointing sideways
        "................",
        "....##..........",
        "...#oo#.........",
        "...#oo#######...",
        "...#oo#oo#oo###.",
        ".###oo#oo#oo#oo#",
        "#oo#oooooooo#oo#",
        "#oo#oooooooooo#.",
        "#ooooooooooooo#.",
        ".#oooooooooooo#.",
        ".#ooooooooooo#..",
        "..#oooooooooo#..",
        "...#oooooooo#...",
        "....########....",
        "................",
        "................"
    }},
    {7, 0, {  // hand pointing up
        "......##........",
        ".....#oo#.......",
        ".....#oo#.......",
        ".....#oo#.......",
        ".....#oo###.....",
        ".....#oo#oo###..",
        ".....#oo#oo#oo#.",
        "..##.#oo#oo#oo##",
        ".#oo##oooooo#oo#",
        ".#ooo#ooooooooo#",
        "..#oooooooooooo#",
        "..#ooooooooooo#.",
        "...#oooooooooo#.",
        "....#oooooooo#..",
        ".....########...",
        "................"
    }},
    {0, 13, {  // pencil
        "...........###..",
        "..........#ooo#.",
        ".........#o#oo#.",
        "........#ooo#o#.",
        ".......#ooooo#..",
        "......#ooooo#...",
        ".....#ooooo#....",
        "....#ooooo#.....",
        "...#ooooo#......",
        "..#ooooo#.......",
        ".##oooo#........",
        "#o#ooo#.........",
        "#oo###..........",
        "###.............",
        "................",
        "................"
    }},
    {7, 7, {  // text I-beam
        "....xxx.xxx.....",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        ".......x........",
        "....xxx.xxx.....",
        "................"
    }},
    {7, 7, {  // smiling face
        ".....######.....",
        "...##oooooo##...",
        "..#oooooooooo#..",
        ".#oooooooooooo#.",
        ".#ooo##oo##ooo#.",
        "#oooo##oo##oooo#",
        "#oooooooooooooo#",
        "#oooooooooooooo#",
        "#oo#oooooooo#oo#",
        "#ooo#oooooo#ooo#",
        ".#ooo######ooo#.",
        ".#oooooooooooo#.",
        "..#oooooooooo#..",
        "...##oooooo##...",
        ".....######.....",
        "................"
    }},
    {7, 7, {  // frowning face
        ".....######.....",
        "...##oooooo##...",
        "..#oooooooooo#..",
        ".#oooooooooooo#.",
        ".#ooo##oo##ooo#.",
        "#oooo##oo##oooo#",
        "#oooooooooooooo#",
        "#oooooooooooooo#",
        "#oooooooooooooo#",
        "#oooo######oooo#",
        ".#oo#oooooo#oo#.",
        ".#o#oooooooo#o#.",
        "..#oooooooooo#..",
        "...##oooooo##...",
        ".....######.....",
        "................"
    }},
    {7, 0, {  // upward arrow with a broad base
        ".......#........",
        "......#o#.......",
        ".....#ooo#......",
        "....#ooooo#.....",
        "...#ooooooo#....",
        "..#ooooooooo#...",
        ".#ooooooooooo#..",
        "#ooooooooooooo#.",
        "#####ooooo#####.",
        "....#ooooo#.....",
        "....#ooooo#.....",
        "....#ooooo#.....",
        "...#ooooooo#....",
        "..#ooooooooo#...",
        "..###########...",
        "................"
    }},
    {7, 7, {  // ring target
        ".....xxxxx......",
        "...xx.....xx....",
        "..x.........x...",
        ".x...xxxxx...x..",
        ".x..x.....x..x..",
        "x..x.......x..x.",
        "x..x...x...x..x.",
        "x..x..xxx..x..x.",
        "x..x...x...x..x.",
        "x..x.......x..x.",
        ".x..x.....x..x..",
        ".x...xxxxx...x..",
        "..x.........x...",
        "...xx.....xx....",
        ".....xxxxx......",
        "................"
    }},
};
// clang-format on

constexpr std::array<pc::PointerShape, POINTER_SHAPE_COUNT> compile_all() {
    std::array<pc::PointerShape, POINTER_SHAPE_COUNT> shapes{};
    for (int i = 0; i < POINTER_SHAPE_COUNT; ++i) shapes[i] = compile(SOURCES[i]);
    return shapes;
}

constexpr std::array<pc::PointerShape, POINTER_SHAPE_COUNT> SHAPES = compile_all();

}  // namespace

const pc::PointerShape& pointer_shape(int index) {
    return SHAPES.at(index);
}

}  // namespace ui
