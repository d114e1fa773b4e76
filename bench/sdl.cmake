# Text shaping and drawing costs of the SDL backend (dummy video driver).
pelorine_bench(pelorine_sdl_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdl_bench.cpp DEPS pelorine_engine_sdl)
