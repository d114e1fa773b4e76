// Random upper-case words for the benchmarks' synthetic catalogues and
// dictionaries: the same words for the same seed on every machine.
#pragma once

#include <random>
#include <string>

namespace pelorine::bench {

inline std::string RandomWord(std::mt19937& rng, int minLength, int maxLength) {
  std::string w;
  const int length = minLength + static_cast<int>(rng() % static_cast<unsigned>(maxLength - minLength + 1));
  for (int k = 0; k < length; ++k) w.push_back(static_cast<char>('A' + rng() % 26));
  return w;
}

}  // namespace pelorine::bench
