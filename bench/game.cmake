# Benchmarks of the game screen: one headless frame of a level in play, and
# the memory of a level's first build.
pelorine_bench(pelorine_game_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_bench.cpp
  DEPS pelorine_app)
