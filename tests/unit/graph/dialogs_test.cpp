// The graph dialog's field rules, the set-up dialogs and the coefficient entry.
#include "graph/dialogs.h"

#include <gtest/gtest.h>

#include "fake_frontend.h"

namespace graph {
namespace {

using test::ESC;
using test::FakeFrontend;
using test::n;
using test::RIGHT;

TEST(GraphDialogTest, RefusedNumbersAskAgain) {
    struct Case {
        DialogKey key;
        std::initializer_list<test::Input> inputs;
        int answer, asked;
    };
    for (const Case& c : {
             Case{DialogKey::resolution, {n(5), n(0), n(4)}, 4, 3},
             Case{DialogKey::menu, {n(13), n(0), n(12)}, 12, 3},
             Case{DialogKey::degree, {n(21), n(20)}, 20, 2},
             Case{DialogKey::degree, {n(0)}, 0, 1},
             Case{DialogKey::calibration, {n(0), n(10001), n(7), n(10000)}, 10000, 4},
         }) {
        FakeFrontend ui;
        Settings s;
        ui.add(c.inputs);
        EXPECT_EQ(graph_dialog(ui, s, c.key).answer, c.answer);
        EXPECT_EQ(int(ui.fields.size()), c.asked);
    }
}

TEST(GraphDialogTest, FieldsSitWhereTheirLinesAre) {
    struct Case {
        DialogKey key;
        std::pair<int, int> field;
        std::size_t lines;
    };
    for (const Case& c :
         {Case{DialogKey::resolution, {278, 214}, 10}, Case{DialogKey::menu, {250, 298}, 17},
          Case{DialogKey::degree, {250, 142}, 4}, Case{DialogKey::x_value, {258, 142}, 4},
          Case{DialogKey::calibration, {406, 142}, 4}}) {
        FakeFrontend ui;
        Settings s;
        ui.add({ESC});
        EXPECT_EQ(graph_dialog(ui, s, c.key).answer, DIALOG_CANCELLED);
        ASSERT_EQ(ui.fields.size(), 1u);
        EXPECT_EQ(ui.fields[0], c.field);
        EXPECT_EQ(ui.written.size(), c.lines);
    }
    FakeFrontend ui;
    Settings s;
    graph_dialog(ui, s, DialogKey::menu);
    EXPECT_EQ(ui.written[0].text, "              GRAPHIC EQUATIONS");
    EXPECT_EQ(ui.written[0].colour, HEADER_COLOUR);
    EXPECT_EQ(ui.written[10].text, "8)   Print Graph");
    EXPECT_EQ(ui.written[10].colour, TEXT_COLOUR);
    EXPECT_EQ(ui.written[16].text, "Select By Number :");
}

TEST(GraphDialogTest, EscInAFactorStoresOneThere) {
    FakeFrontend ui;
    Settings s;
    s.x_factor = 5;
    s.y_factor = 6;
    ui.add({ESC});
    EXPECT_FALSE(calibration_dialog(ui, s));
    EXPECT_EQ(s.x_factor, 1);
    EXPECT_EQ(s.y_factor, 6);
    ui.add({n(30), ESC});
    EXPECT_FALSE(calibration_dialog(ui, s));
    EXPECT_EQ(s.x_factor, 30);
    EXPECT_EQ(s.y_factor, 1);
    ui.add({n(2), n(3)});
    EXPECT_TRUE(calibration_dialog(ui, s));
    EXPECT_EQ(s.x_factor, 2);
    EXPECT_EQ(s.y_factor, 3);
    // The second question appears after the first answer.
    EXPECT_EQ(ui.written.back().text, "Calibrate The Y-Value     (y : 1) :y = ");
    EXPECT_EQ(ui.fields.back(), (std::pair<int, int>{406, 154}));
}

TEST(GraphDialogTest, DisplayOptionsKeepTheAnswersGivenBeforeEsc) {
    FakeFrontend ui;
    Settings s;
    ui.add({n(0), n(0), ESC});
    EXPECT_FALSE(settings_dialog(ui, s));
    EXPECT_EQ(s.grid_lines, 0);
    EXPECT_EQ(s.show_cursor, 0);
    EXPECT_EQ(s.show_fixed_cursor, 1);
    ui.add({n(1), n(1), n(0), n(0), n(0)});
    EXPECT_TRUE(settings_dialog(ui, s));
    EXPECT_EQ(s.grid_lines, 1);
    EXPECT_EQ(s.show_fixed_cursor, 0);
    EXPECT_EQ(s.show_resolution, 0);
    EXPECT_EQ(ui.fields.back(), (std::pair<int, int>{406, 190}));
}

TEST(GraphDialogTest, ResolutionAppliesTheTableAndCancelChangesNothing) {
    FakeFrontend ui;
    Settings s;
    ui.add({n(4)});
    EXPECT_TRUE(resolution_dialog(ui, s, false));
    EXPECT_EQ(s.x_samples, 10240);
    EXPECT_EQ(s.y_samples, 7680);
    EXPECT_EQ(s.level, 10);
    ui.add({ESC});
    EXPECT_FALSE(resolution_dialog(ui, s, false));
    EXPECT_EQ(s.level, 10);
    // In overlay mode there is no dialog.
    const int opened = ui.boxes_opened;
    EXPECT_TRUE(resolution_dialog(ui, s, true));
    EXPECT_EQ(ui.boxes_opened, opened);
}

TEST(GraphDialogTest, RightButtonOrNoMemoryEndTheDialog) {
    FakeFrontend ui;
    Settings s;
    ui.add({RIGHT});
    EXPECT_EQ(graph_dialog(ui, s, DialogKey::menu).answer, DIALOG_CANCELLED);
    EXPECT_TRUE(ui.fields.empty());
    ui.no_memory = true;
    EXPECT_EQ(graph_dialog(ui, s, DialogKey::menu).answer, DIALOG_NO_MEMORY);
    EXPECT_FALSE(calibration_dialog(ui, s));
}

TEST(GraphDialogTest, ValuePromptsGiveTheTypedValue) {
    FakeFrontend ui;
    Settings s;
    ui.add({n(-2.5L)});
    EXPECT_EQ(ask_value(ui, s, DialogKey::y_value), -2.5L);
    EXPECT_EQ(ui.written[3].text, "Enter The Y-value :");
    ui.add({ESC});
    EXPECT_FALSE(ask_value(ui, s, DialogKey::x_value));
}

TEST(CoefficientEntryTest, AsksEachLetterOnItsLineAndStopsAtEsc) {
    const CoefficientForm form = {" GRAPHIC EQUATIONS  :Quadratic Trinomial",
                                  "y = ax\xFD + bx + c"};
    FakeFrontend ui;
    Polynomial p;
    ui.add({n(1), n(-3), n(2)});
    EXPECT_TRUE(coefficient_entry(ui, 3, form, p));
    EXPECT_EQ(p.c[0], 1);
    EXPECT_EQ(p.c[1], -3);
    EXPECT_EQ(p.c[2], 2);
    EXPECT_EQ(ui.written[4].text, "Key In The Value Of a :");
    EXPECT_EQ(ui.written[6].text, "Key In The Value Of c :");
    EXPECT_EQ(ui.fields[2], (std::pair<int, int>{322, 100 + 6 * 12 + 6}));
    ui.add({n(7), ESC});
    EXPECT_FALSE(coefficient_entry(ui, 3, form, p));
    ui.add({RIGHT});
    EXPECT_FALSE(coefficient_entry(ui, 3, form, p));
}

}  // namespace
}  // namespace graph
