// A screen rectangle saved into a block of its image size, so a popup can put
// back what it covered.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/shown/shown_text.h"

namespace ui {

class SavedArea {
  public:
    // Nothing when no block of the image's size can be had.
    static std::optional<SavedArea> save(int left, int top, int right, int bottom);
    // Puts the image back where it was taken; the block stays for another restore.
    void restore() const;

  private:
    SavedArea(int left, int top, int right, int bottom, std::unique_ptr<uint8_t[]> block)
        : left_(left), top_(top), block_(std::move(block)), shown_(left, top, right, bottom) {}

    int left_, top_;
    std::unique_ptr<uint8_t[]> block_;
    // What is drawn over the area is a box whose text can be copied and spoken.
    pc::ShownFrame shown_;
};

}  // namespace ui
