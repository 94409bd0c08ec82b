#include "viewer/viewer.h"

#include <array>
#include <string>

#include "platform/backend/start.h"
#include "platform/console/console.h"
#include "platform/dos/drives.h"
#include "platform/machine/bios.h"
#include "platform/machine/key_words.h"
#include "platform/machine/machine.h"
#include "textscreen/textscreen.h"
#include "ui/input.h"
#include "viewer/document.h"
#include "viewer/options.h"
#include "viewer/page.h"
#include "viewer/repeat.h"
#include "viewer/screen.h"

namespace viewer {

namespace {

using MoveCommand = Move (*)(View&, const LineIndex&);

struct MoveKey {
    uint16_t key;
    MoveCommand move;
};

constexpr std::array<MoveKey, 10> MOVE_KEYS{{
    {pc::KEY_UP, line_up},
    {pc::KEY_DOWN, line_down},
    {pc::KEY_PGUP, page_up},
    {pc::KEY_PGDN, page_down},
    {pc::KEY_CTRL_PGUP, to_start},
    {pc::KEY_CTRL_PGDN, to_end},
    {pc::KEY_LEFT, column_left},
    {pc::KEY_RIGHT, column_right},
    {pc::KEY_HOME, column_home},
    {pc::KEY_END, column_end},
}};

// The arrow cells of the bottom row in the driver's text coordinates, tested in
// this order, edges included.
struct ArrowCell {
    int left, top, right, bottom;
    uint16_t key;
};

constexpr std::array<ArrowCell, 4> ARROW_CELLS{{
    {0, 190, 7, 200, pc::KEY_LEFT},
    {630, 190, 640, 200, pc::KEY_RIGHT},
    {7, 190, 15, 200, pc::KEY_UP},
    {620, 190, 630, 200, pc::KEY_DOWN},
}};

constexpr int LEFT_BUTTON = 0, RIGHT_BUTTON = 1;
constexpr int MOUSE_RATIO = 8, MOUSE_DOUBLE_SPEED = 32;
constexpr int EXIT_NORMAL = 0;
constexpr int EXIT_SCREEN_TOO_SMALL = 1;

struct Session {
    Document document;
    Options options;
    std::string name;
    View view;
    bool mouse = false;
    RepeatCounters repeat;
};

// The banner and the message, left on the screen when the program ends.
void print_failure(StartError error) {
    pc::con_printf("%.*s\n", int(banner().size()), banner().data());
    pc::con_write(start_error_message(error));
    pc::keep_text_on_exit();
}

void show_status(const Session& session) {
    const LineIndex& lines = session.document.lines();
    draw_status_line({session.name, session.view.top(), session.view.column, int64_t(lines.size()),
                      complete_percent(session.view, lines)},
                     session.mouse);
}

void draw_rows(const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) write_text_row(int(i) + 1, rows[i]);
}

void show_move(const Session& session, const Move& move) {
    const auto text = [&] { return line_text(session.document, move.line, session.view.column); };
    switch (move.redraw) {
        case Redraw::none:
            break;
        case Redraw::cleared_page:
            clear_text_area();
            [[fallthrough]];
        case Redraw::page:
            draw_rows(page_rows(session.document, session.view));
            break;
        case Redraw::line_at_top:
            scroll_text_down(text());
            break;
        case Redraw::line_at_bottom:
            scroll_text_up(text());
            break;
    }
}

// One command; false when it leaves the viewer.
bool run_command(Session& session, uint16_t key) {
    blank_arrows(session.mouse);
    if (key == pc::KEY_ESC) return false;
    for (const MoveKey& entry : MOVE_KEYS) {
        if (entry.key == key) {
            show_move(session, entry.move(session.view, session.document.lines()));
        }
    }
    if (key == pc::KEY_SPACE) {
        if (const auto line = ask_line_number()) {
            show_move(session, to_line(session.view, session.document.lines(), *line));
        }
    }
    if (key == pc::KEY_F1) show_help();
    show_status(session);
    return true;
}

void wait_left_release() {
    while (ui::mouse.releases(LEFT_BUTTON) == 0) {
    }
}

// Repeats an arrow's command while the left button stays down. A release poll that
// finds none lets the machine idle, so the wait between steps takes input and never
// spins.
void hold_arrow(Session& session, uint16_t key) {
    const bool vertical = key == pc::KEY_UP || key == pc::KEY_DOWN;
    uint64_t next_step = 0;
    while (ui::mouse.releases(LEFT_BUTTON) == 0) {
        if (pc::now_ms() < next_step) continue;
        ui::mouse.hide();
        run_command(session, key);
        ui::mouse.show();
        session.repeat.step();
        const int wait = vertical ? session.repeat.delay_ms(session.options.repeat_delay_ms) : 0;
        next_step = pc::now_ms() + uint64_t(wait);
    }
    session.repeat.reset();
}

const ArrowCell* arrow_pressed() {
    for (const ArrowCell& cell : ARROW_CELLS) {
        if (ui::mouse.in_area(cell.left, cell.top, cell.right, cell.bottom)) return &cell;
    }
    return nullptr;
}

// Waits for a key or a mouse action and carries it out; false when the viewer ends.
bool next_command(Session& session) {
    if (!session.mouse) return run_command(session, textscreen::key_wait());
    ui::mouse.show();
    for (;;) {
        // Keys first: a mouse poll that finds nothing waits a little, which would
        // slow down typed-ahead keys.
        if (pc::bios_key_ready()) {
            const uint16_t key = textscreen::key_wait();
            ui::mouse.hide();
            return run_command(session, key);
        }
        if (ui::mouse.presses(RIGHT_BUTTON)) {
            ui::mouse.hide();
            return false;
        }
        if (ui::mouse.presses(LEFT_BUTTON)) {
            if (const ArrowCell* cell = arrow_pressed()) {
                hold_arrow(session, cell->key);
            } else {
                wait_left_release();
            }
        }
    }
}

void show_first_page(Session& session) {
    show_status(session);
    clear_text_area();
    draw_rows(first_page_rows(session.document));
}

int leave(Session& session) {
    ui::mouse.deactivate();
    pc::window(1, 1, 80, 25);
    pc::textattr(0x07);
    pc::clrscr();
    session.document.close();
    pc::set_cursor_visible(true);
    return EXIT_NORMAL;
}

int fail_for_memory() {
    print_failure(StartError::memory);
    pc::textattr(0x07);
    pc::gotoxy(1, 24);
    pc::set_cursor_visible(true);
    return start_error_exit_code(StartError::memory);
}

// A terminal smaller than the text screen would show it cut: the size it needs
// instead, kept on the terminal.
bool screen_fits() {
    if (pc::screen_shows_whole_text()) return true;
    pc::con_write("Tamo needs a terminal of at least 80 columns and 25 rows.\n");
    pc::keep_text_on_exit();
    return false;
}

}  // namespace

int tamo_main(int argc, char** argv) {
    pc::start_program("Tamo", argc, argv);
    pc::drive_table();  // a malformed QUILLET_DRIVES stops the program before it shows anything
    Session session;
    const StartError error = parse_options(argc, argv, session.options);
    if (error != StartError::none) {
        print_failure(error);
        // Started by hand, the viewer says how the manual is read.
        if (error == StartError::parameters)
            pc::con_write("Read the manual with \"quillet /H\".\n");
        return start_error_exit_code(error);
    }
    if (!screen_fits()) return EXIT_SCREEN_TOO_SMALL;
    textscreen::text_video_init();
    session.name = status_name(session.options.document);
    if (!session.document.open(session.options.document)) {
        print_failure(StartError::document);
        return start_error_exit_code(StartError::document);
    }

    open_reading_box();
    if (!session.document.index()) return fail_for_memory();
    textscreen::close_box();

    session.mouse = ui::mouse.present();
    enter_text_area();
    show_first_page(session);
    ui::mouse.set_ratio(MOUSE_RATIO, MOUSE_RATIO);
    ui::mouse.set_double_speed(MOUSE_DOUBLE_SPEED);
    ui::mouse.activate();

    do {
        show_status(session);
    } while (next_command(session));
    return leave(session);
}

}  // namespace viewer
