pelorine_bench(pelorine_engine_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/engine_bench.cpp
  DEPS pelorine_engine pelorine_engine_headless)
