#pragma once
// The moving average of 3-D vectors lives beside the float one.
#include "game/core/FloatQueue.h"
