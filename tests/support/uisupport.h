// Helpers for tests that use real windows under the virtual display.
#pragma once

#include <functional>

namespace fwtest
{

// Dispatches pending toolkit events until the condition holds or the time
// runs out; returns the condition's last value.
bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs);

// Dispatches pending toolkit events for about the given time.
void RunEventsFor(int milliseconds);

}  // namespace fwtest
