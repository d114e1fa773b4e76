# Level tools: the checks on a 10,000-level catalogue and a 1,200-level build.
pelorine_bench(pelorine_levels_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/levels_bench.cpp DEPS pelorine_levels)
