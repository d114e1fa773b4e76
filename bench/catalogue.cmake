# Benchmarks of the level catalogue parse, beside simdjson's DOM parse of the
# same bytes (the peer) and nlohmann::json; allocations are counted per parse.
find_package(nlohmann_json 3 REQUIRED)
pelorine_bench(pelorine_catalogue_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/catalogue_bench.cpp
  DEPS pelorine_core nlohmann_json::nlohmann_json PkgConfig::SIMDJSON)
