// Time bounds of tests that guard against work growing faster than its input.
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
}  // namespace fwtest
