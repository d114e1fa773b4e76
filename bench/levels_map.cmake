# The levels map while it fills, one group row a frame, on the shipped
# English catalogue: the frame times (target: every frame under 16.7 ms).
pelorine_bench(pelorine_levels_map_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/levels_map_bench.cpp
  DEPS pelorine_engine_sdl pelorine_app)
