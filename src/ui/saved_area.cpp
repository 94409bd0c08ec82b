#include "ui/saved_area.h"

#include <new>

#include "platform/gfx/graphics.h"

namespace ui {

std::optional<SavedArea> SavedArea::save(int left, int top, int right, int bottom) {
    std::unique_ptr<uint8_t[]> block(new (std::nothrow)
                                         uint8_t[gfx::imagesize(left, top, right, bottom)]);
    if (!block) return std::nullopt;
    gfx::getimage(left, top, right, bottom, block.get());
    return SavedArea(left, top, right, bottom, std::move(block));
}

void SavedArea::restore() const {
    gfx::putimage(left_, top_, block_.get(), gfx::COPY_PUT);
    shown_.clear();
}

}  // namespace ui
