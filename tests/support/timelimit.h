// Time bounds of tests that guard against work growing faster than its
// input, and of waits for what the display shows.
#pragma once

namespace fwtest
{
// A bound of seconds on this build. Under AddressSanitizer every allocation
// and memory access costs several times more, so the same work gets ten
// times the time; a square of the input would still be far past it.
inline double TimeLimit(double seconds)
{
#if defined(__SANITIZE_ADDRESS__)
    return seconds * 10;
#else
    return seconds;
#endif
}

// A bound of milliseconds for a wait that ends as soon as what it waits
// for holds (a window shown, a click arrived): the same factor, since the
// display's work, the toolkit's included, is as much slower under the
// sanitizers, and more so on a busy machine. Fixed pauses stay as they are.
inline int WaitLimit(int milliseconds)
{
    return static_cast<int>(TimeLimit(milliseconds));
}
}  // namespace fwtest
