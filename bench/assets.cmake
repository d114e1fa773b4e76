# Asset loading costs the game pays when a screen swaps pictures or plays a
# sound, and the generator's painting cost.
pelorine_bench(pelorine_assets_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/assets_bench.cpp ${PROJECT_SOURCE_DIR}/tools/assets/decoders.cpp
  DEPS pelorine_assets_lib PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
