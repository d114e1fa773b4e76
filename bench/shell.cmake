# Start-up: from an empty engine to the first frame of the home screen, headless.
pelorine_bench(pelorine_shell_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp
  DEPS pelorine_shell pelorine_game pelorine_engine_headless)
