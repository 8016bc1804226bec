// The designer run as a child process; shared with the other test folders.
#pragma once

#include "support/designerrun.h"
