# The SDL backend's costs: text shaping and drawing (dummy video driver), and
# frames of the game in a real window (under Xvfb), beside a full-window quad.
pelorine_bench(pelorine_sdl_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdl_bench.cpp
  DEPS pelorine_engine_sdl pelorine_app)
