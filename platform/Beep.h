#pragma once
// The default warning sound. Without a sound device it is a line on standard error; tests read
// the count instead of listening.

namespace platform {

void messageBeep();
// How many times messageBeep has been called in this process.
int messageBeepCount();

} // namespace platform
