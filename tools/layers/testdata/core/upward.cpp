// A rule that reaches up into the engine: the checker must name this line.
// clang-format off
#include "core/fine.h"
#include <vector>
#include "engine/engine.h"
// clang-format on
