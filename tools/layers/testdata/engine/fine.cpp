// Downward and sideways-within-its-own-folder includes pass.
#include "base/utf8.h"
#include "engine/node.h"
