// The title screen with its three buttons and the ABOUT box.
#pragma once

namespace shell {

void draw_title_screen();
// Runs until Exit or Alt+X; graphics, mouse and handlers are released on the way out.
int title_menu();
void about_box();

}  // namespace shell
