#include "services/launch.h"

#include <vector>

#include "platform/console/console.h"
#include "platform/dos/exec.h"
#include "platform/gfx/graphics.h"
#include "services/banner.h"
#include "services/graphics_setup.h"
#include "services/program_files.h"
#include "services/program_state.h"
#include "services/viewer_token.h"
#include "ui/input.h"

namespace services {

bool run_viewer(std::string& error, int* exit_code) {
    std::optional<std::string> viewer = find_viewer();
    if (!viewer) {
        error = "No such file or directory";
        return false;
    }
    std::vector<std::string> arguments = {"Tamo.Exe", VIEWER_TOKEN, manual_path(), "20",
                                          manual_display_switch};
    int code = pc::dos_exec(*viewer, arguments, error);
    if (code < 0) return false;
    if (exit_code) *exit_code = code;
    return true;
}

void launch_manual() {
    ui::mouse.hide();
    ui::mouse.deactivate();
    gfx::restorecrtmode();
    std::string error;
    int exit_code = 0;
    bool started = run_viewer(error, &exit_code);
    if (!started) {
        print_banner();
        pc::con_printf("ERROR Loading Tamo.Exe  : %s\n", error.c_str());
    }
    pc::con_write("Press any key to continue. . .");
    if (!started || exit_code != 0) ui::read_key();
    gfx::setgraphmode(gfx::VGAHI);
    load_palette();
    ui::mouse.standard_setup();
}

}  // namespace services
