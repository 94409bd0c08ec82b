/*
 * Passes key reading and flushing straight to the platform layer.
 */
#include "platform/machine/bios.h"
#include "textscreen/textscreen.h"

namespace textscreen {

uint16_t key_wait() {
    return pc::bios_read_key();
}

void key_flush() {
    pc::dos_flush_keyboard();
}

}  // namespace textscreen
