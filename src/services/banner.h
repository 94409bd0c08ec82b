// The calculator's name line, printed above its start-up and error texts.
#pragma once

namespace services {

void print_banner();

}  // namespace services
