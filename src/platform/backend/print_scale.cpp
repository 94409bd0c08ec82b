#include "platform/backend/print_scale.h"

#include <algorithm>

#include "platform/backend/sdl/window_settings.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"

namespace pc {

int scale_setting(const char* variable) {
    const std::string text = environment(variable);
    if (text.empty()) return 1;
    const std::optional<int> scale = sdl::parse_scale(text);
    if (!scale)
        fail_configuration(std::string(variable) + ": \"" + text + "\" is not 1, 2, 3 or 4");
    return *scale;
}

int print_scale() {
    // The window's scale takes the same values.
    return scale_setting(PRINT_SCALE_VARIABLE);
}

RgbImage enlarged(const RgbImage& image, int scale) {
    if (scale <= 1) return image;
    RgbImage large(image.width * scale, image.height * scale);
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            std::copy_n(image.pixel(x / scale, y / scale), 3, large.pixel(x, y));
    return large;
}

}  // namespace pc
