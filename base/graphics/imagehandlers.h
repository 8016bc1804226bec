// The image handlers that loading the user's pictures needs, added once.
#pragma once

// Adds the toolkit's image handlers (with XPM) unless they are there.
void EnsureImageHandlers();
