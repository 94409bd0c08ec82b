#include "services/banner.h"

#include "platform/console/console.h"

namespace services {

void print_banner() {
    pc::con_write("Quillet v1.00 - Scientific Calculator\n");
}

}  // namespace services
