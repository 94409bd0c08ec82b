// The twelve mouse-pointer shapes of the graphics screens.
#pragma once

#include <array>

#include "platform/machine/machine.h"

namespace ui {

inline constexpr int POINTER_SHAPE_COUNT = 12;

enum PointerShapeIndex {
    POINTER_ARROW = 0,
    POINTER_TICK = 1,
    POINTER_CROSS_HAIR = 2,
    POINTER_DIAGONAL_CROSS = 3,
    POINTER_HAND_SIDEWAYS = 4,
    POINTER_HAND_UP = 5,
    POINTER_PENCIL = 6,
    POINTER_I_BEAM = 7,
    POINTER_SMILE = 8,
    POINTER_FROWN = 9,
    POINTER_BROAD_ARROW = 10,
    POINTER_RING = 11,
};

const pc::PointerShape& pointer_shape(int index);

}  // namespace ui
