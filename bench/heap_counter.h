// Heap bytes counted by replacing the global operator new and delete, for
// benchmarks that report what a piece of work allocates.
#pragma once

#include <cstddef>

namespace pelorine::bench::heap {

std::size_t Live();   // bytes allocated and not yet freed
std::size_t Peak();   // highest Live() since the last ResetPeak
std::size_t Total();  // bytes ever allocated
void ResetPeak(std::size_t to);

}  // namespace pelorine::bench::heap
