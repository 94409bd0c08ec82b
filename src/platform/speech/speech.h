// Spoken output through speech-dispatcher (QUILLET_SPEECH=1; off by default). What
// is on top of the screen (see shown/shown_text.h) is spoken when the program next
// waits for input: a box line by line as it opens, a screen's words each time they
// change. F9 says again what is on top (the graph readout is spoken only so), F10
// stops speech. Without a running speech-dispatcher one line on standard error
// says so and nothing is spoken. Speaking never holds the program up: a thread of
// its own talks to the service, through a queue of bounded length.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

// Reads QUILLET_SPEECH (a malformed value ends the program with 125) and, when it
// is 1, connects to speech-dispatcher.
void start_speech();
bool speech_on();
// A word or two the user should hear before what changes next (a key's name).
void speak(const std::string& text);
// The input side: F9 and F10 are the speech keys while speech is on. True when the
// key was one of them.
bool take_speech_key(uint16_t key_word);
// The program waits for input: what changed on top is spoken.
void speech_idle();
// The process ends: what is queued is sent (for at most a moment), then QUIT.
void end_speech();

}  // namespace pc
