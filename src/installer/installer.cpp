#include "installer/installer.h"

#include <cstdlib>
#include <string_view>

#include "installer/copy_engine.h"
#include "installer/critical_error.h"
#include "installer/install_flow.h"
#include "installer/progress_window.h"
#include "platform/backend/start.h"
#include "platform/console/console.h"
#include "platform/dos/drives.h"
#include "platform/machine/machine.h"
#include "textscreen/textscreen.h"

namespace installer {

namespace {

constexpr std::string_view PRODUCT_FILES[] = {"tamo.exe", "manual.doc", "periodic.dbs",
                                              "quillet.exe", "constant.dbs"};

// From the destination prompt on, what the program leaves on the screen is its
// answer to the user: it stays on the terminal after the program ends.
void keep_screen_at_exit() {
    pc::keep_text_on_exit();
}

}  // namespace

int install_main(int argc, char** argv) {
    pc::start_program("install", argc, argv);
    pc::drive_table();  // a malformed QUILLET_DRIVES stops the program before it asks anything
    textscreen::text_video_init();
    std::atexit(installer_exit);
    break_vector_off();
    if (!processor_accepted()) return EXIT_NOT_INSTALLED;
    keep_screen_at_exit();
    std::optional<std::string> typed = ask_destination();
    if (!typed) return EXIT_NOT_INSTALLED;
    std::string destination = with_home_folder(*typed);
    pc::textattr(0x07);
    textscreen::close_box();
    pc::clrscr();
    install_copy_handlers();
    ProgressWindow window;
    CopyResult result = copy_file_list(window, PRODUCT_FILES, destination);
    if (result != COPY_DONE) {
        report_failure(result);
        return EXIT_NOT_INSTALLED;
    }
    show_success(destination);
    return EXIT_INSTALLED;
}

}  // namespace installer
