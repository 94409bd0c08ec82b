// Square-wave tones through the sound device, opened for each tone so that nothing
// runs between tones. No device means silence, never an error.
#pragma once

namespace pc::sdl {

class SquareWave {
  public:
    ~SquareWave() { stop(); }
    // Starts hz for ms milliseconds; false when no sound device could be opened.
    bool start(int hz, int ms);
    // True while queued sound is still playing.
    bool playing() const;
    void stop();

  private:
    unsigned device_ = 0;
    bool unavailable_ = false;
};

}  // namespace pc::sdl
