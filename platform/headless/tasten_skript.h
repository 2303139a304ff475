#pragma once
// The key notation moved beside the console, where every backend reads it.
#include "platform/tastenfolge.h"
