#include "physics/chart_cells.h"

#include <cctype>

namespace physics {

namespace {

constexpr int CELL_WIDTH = 34;
constexpr int CELL_HEIGHT = 50;
constexpr int CHART_LEFT = 15;
constexpr int CHART_TOP = 15;
constexpr int LANTHANIDE_ROW = 8;
constexpr int ACTINIDE_ROW = 9;
constexpr int LANTHANIDE_TOP = 370;
constexpr std::size_t TYPED_LIMIT = 3;

// Elements first to last lie side by side in a row from a column on; rows 1-7
// are the periods, 8 and 9 the two rows below the table.
struct CellRun {
    int first, last, row, column;
};

constexpr CellRun CELL_RUNS[] = {
    {1, 1, 1, 1},
    {2, 2, 1, 18},
    {3, 4, 2, 1},
    {5, 10, 2, 13},
    {11, 12, 3, 1},
    {13, 18, 3, 13},
    {19, 36, 4, 1},
    {37, 54, 5, 1},
    {55, 56, 6, 1},
    {57, 71, LANTHANIDE_ROW, 4},
    {72, 86, 6, 4},
    {87, 88, 7, 1},
    {89, 103, ACTINIDE_ROW, 4},
    {104, 110, 7, 4},
};

// The symbols in order of atomic number, a colour for each run.
struct SymbolRun {
    int colour;
    std::string_view symbols;  // separated by single blanks
};

constexpr SymbolRun SYMBOL_RUNS[] = {
    {GAS_COLOUR, "H He"},
    {SOLID_COLOUR, "Li Be B C"},
    {GAS_COLOUR, "N O F Ne"},
    {SOLID_COLOUR, "Na Mg Al Si P S"},
    {GAS_COLOUR, "Cl Ar"},
    {SOLID_COLOUR, "K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn"},
    {LIQUID_COLOUR, "Ga"},
    {SOLID_COLOUR, "Ge As Se"},
    {LIQUID_COLOUR, "Br"},
    {GAS_COLOUR, "Kr"},
    {SOLID_COLOUR, "Rb Sr Y Zr Nb Mo"},
    {SYNTHETIC_COLOUR, "Tc"},
    {SOLID_COLOUR, "Ru Rh Pd Ag Cd In Sn Sb Te I"},
    {GAS_COLOUR, "Xe"},
    {LIQUID_COLOUR, "Cs"},
    {SOLID_COLOUR, "Ba La Ce Pr Nd"},
    {SYNTHETIC_COLOUR, "Pm"},
    {SOLID_COLOUR, "Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au"},
    {LIQUID_COLOUR, "Hg"},
    {SOLID_COLOUR, "Tl Pb Bi Po At"},
    {GAS_COLOUR, "Rn"},
    {LIQUID_COLOUR, "Fr"},
    {SOLID_COLOUR, "Ra Ac Th Pa U"},
    {SYNTHETIC_COLOUR, "Np Pu Am Cm Bk Cf Es Fm Md No Lr Unq Unp Unh * * * *"},
};

// Symbol centres of the columns; 17 and 18 sit two pixels right of their middles.
constexpr std::array<int, 18> COLUMN_X = {32,  66,  100, 134, 168, 202, 236, 270, 304,
                                          338, 372, 406, 440, 474, 508, 542, 578, 612};

int row_top(int row) {
    if (row == LANTHANIDE_ROW) return LANTHANIDE_TOP;
    if (row == ACTINIDE_ROW) return LANTHANIDE_TOP + CELL_HEIGHT;
    return CHART_TOP + CELL_HEIGHT * (row - 1);
}

struct Place {
    int row, column;
};

std::array<Place, ELEMENT_LIMIT> element_places() {
    std::array<Place, ELEMENT_LIMIT> places{};
    for (const CellRun& run : CELL_RUNS)
        for (int k = run.first; k <= run.last; ++k)
            places[k - 1] = {run.row, run.column + k - run.first};
    return places;
}

std::array<Cell, ELEMENT_LIMIT> build_cells() {
    std::array<Cell, ELEMENT_LIMIT> cells{};
    const auto places = element_places();
    for (int i = 0; i < ELEMENT_LIMIT; ++i) {
        const int left = CHART_LEFT + CELL_WIDTH * (places[i].column - 1);
        const int top = row_top(places[i].row);
        cells[i] = {left, top, left + CELL_WIDTH, top + CELL_HEIGHT};
    }
    return cells;
}

std::array<CellLabel, ELEMENT_LIMIT> build_labels() {
    std::array<CellLabel, ELEMENT_LIMIT> labels{};
    const auto places = element_places();
    int k = 0;
    for (const SymbolRun& run : SYMBOL_RUNS) {
        for (std::size_t start = 0; start < run.symbols.size() && k < ELEMENT_LIMIT; ++k) {
            const std::size_t end = std::min(run.symbols.find(' ', start), run.symbols.size());
            const Place place = places[k];
            labels[k] = {run.symbols.substr(start, end - start), run.colour,
                         COLUMN_X[place.column - 1], row_top(place.row) + 25};
            start = end + 1;
        }
    }
    return labels;
}

}  // namespace

const std::array<Cell, ELEMENT_LIMIT>& element_cells() {
    static const auto cells = build_cells();
    return cells;
}

const std::array<CellLabel, ELEMENT_LIMIT>& cell_labels() {
    static const auto labels = build_labels();
    return labels;
}

int element_at(int x, int y) {
    const auto& cells = element_cells();
    for (int k = 1; k <= ELEMENT_LIMIT; ++k) {
        const Cell& c = cells[k - 1];
        if (c.left <= x && x <= c.right && c.top <= y && y <= c.bottom) return k;
    }
    return 0;
}

bool TypedNumber::add(char character) {
    if (restart_) {
        held_.clear();
        restart_ = false;
    }
    if (held_.size() < TYPED_LIMIT) {
        held_ += character;
        return true;
    }
    restart_ = true;
    return false;
}

int16_t TypedNumber::value() const {
    std::size_t i = 0;
    while (i < held_.size() && std::isspace(static_cast<unsigned char>(held_[i]))) ++i;
    if (i == held_.size()) return 0;
    const bool negative = held_[i] == '-';
    if (held_[i] == '-' || held_[i] == '+') ++i;
    int value = 0;
    for (; i < held_.size() && std::isdigit(static_cast<unsigned char>(held_[i])); ++i)
        value = value * 10 + (held_[i] - '0');
    return int16_t(negative ? -value : value);
}

}  // namespace physics
