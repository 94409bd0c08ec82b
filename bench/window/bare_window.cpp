// The bare SDL2 program the window benchmark compares the calculator's window with:
// a 640 x 480 picture at an integer scale in a window titled "Bare", SDL's default
// renderer and a streaming texture of the same format, and for each key press a
// changed block of the picture uploaded and presented. Nothing else.
// Usage: bare_window SCALE X Y   (ends when its window is closed)
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

struct Window {
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::vector<Uint8> picture = std::vector<Uint8>(WIDTH * HEIGHT * 3, 0x55);

    void show() {
        SDL_UpdateTexture(texture, nullptr, picture.data(), WIDTH * 3);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    // A block the size of a few digits of the calculator's display changes colour.
    void change(int presses) {
        for (int y = 40; y < 72; ++y) {
            for (int x = 400; x < 600; ++x) {
                Uint8* p = &picture[(y * WIDTH + x) * 3];
                p[0] = p[1] = p[2] = Uint8(presses * 40);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_window SCALE X Y\n");
        return 2;
    }
    int scale = std::atoi(argv[1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    Window w;
    w.window = SDL_CreateWindow("Bare", std::atoi(argv[2]), std::atoi(argv[3]), WIDTH * scale,
                                HEIGHT * scale, 0);
    w.renderer = w.window ? SDL_CreateRenderer(w.window, -1, 0) : nullptr;
    w.texture = w.renderer ? SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB24,
                                               SDL_TEXTUREACCESS_STREAMING, WIDTH, HEIGHT)
                           : nullptr;
    if (!w.texture) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    w.show();
    int presses = 0;
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_KEYDOWN) {
            w.change(++presses);
            w.show();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            w.show();
        }
    }
    SDL_Quit();
    return 0;
}
