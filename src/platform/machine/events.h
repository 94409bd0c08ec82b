// Input for a long computation that polls no keyboard: the waiting events are
// taken without blocking, so the break keys can raise their flag.
#pragma once

namespace pc {

// Presents the screen if it changed and delivers waiting input; returns at once
// when there is none.
void take_waiting_events();

}  // namespace pc
