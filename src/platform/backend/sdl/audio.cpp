#include "platform/backend/sdl/audio.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace pc::sdl {

namespace {

constexpr int RATE = 44100;
constexpr int16_t LEVEL = 6000;

std::vector<int16_t> square_wave(int hz, int ms) {
    std::vector<int16_t> samples(size_t(RATE) * size_t(ms) / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The phase in half periods decides the level.
        samples[i] = (uint64_t(i) * uint64_t(hz) * 2 / RATE) % 2 ? -LEVEL : LEVEL;
    }
    return samples;
}

// The sound libraries report a missing device on standard error; here that is just
// silence.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

  private:
    int saved_;
};

}  // namespace

bool SquareWave::start(int hz, int ms) {
    stop();
    if (unavailable_ || hz <= 0 || ms <= 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    {
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        }
    }
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unavailable_ = true;
        return false;
    }
    std::vector<int16_t> samples = square_wave(hz, ms);
    SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SquareWave::playing() const {
    return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

// The device and the audio subsystem (with its device watch) go between tones.
void SquareWave::stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

}  // namespace pc::sdl
