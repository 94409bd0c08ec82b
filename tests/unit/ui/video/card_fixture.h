// A virtual VGA card of one chip over a display of its own, put in place of the
// machine's card for a test; the adapter record starts undetected.
#pragma once

#include <memory>

#include "platform/vga/io.h"
#include "ui/video/adapter.h"

namespace testing_support {

class CardFixture {
  public:
    explicit CardFixture(pc::vga::CardConfig config)
        : previous_(pc::vga::replace_card(std::make_unique<pc::vga::Card>(display, config))) {
        ui::video::forget_adapter();
    }
    explicit CardFixture(pc::vga::Chip chip) : CardFixture(pc::vga::card_config(chip)) {}
    ~CardFixture() {
        pc::vga::replace_card(std::move(previous_));
        ui::video::forget_adapter();
    }
    CardFixture(const CardFixture&) = delete;
    CardFixture& operator=(const CardFixture&) = delete;

    pc::vga::Card& card() { return pc::vga::card(); }
    uint8_t pixel(int x, int y) const { return display.pixels[std::size_t(y) * display.width + x]; }

    pc::Display display;

  private:
    std::unique_ptr<pc::vga::Card> previous_;
};

}  // namespace testing_support
