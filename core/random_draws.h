// The game's two random operations: Between (inclusive integer from one random
// byte) and Shuffle (Fisher–Yates).
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "base/random_source.h"

namespace pelorine::core {

// ⌊max(0, r/255 − 1e-11) × (max − min + 1)⌋ + min for one byte r: byte 255
// gives max, and max = min − 1 gives min.
std::int32_t Between(base::RandomSource& generator, std::int32_t minimumValue, std::int32_t maximumValue);

// Fisher–Yates from the end: k in [0, n), n − 1, swap k and n.
template <class T, class Rng>
void Shuffle(std::vector<T>& list, Rng& rng) {
  auto n = list.size();
  while (n > 1) {
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    const std::size_t k = pick(rng);
    --n;
    using std::swap;
    swap(list[k], list[n]);
  }
}

}  // namespace pelorine::core
