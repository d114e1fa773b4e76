# Benchmarks of the puzzle core: dictionary parsing (against
# nlohmann::json with std::unordered_set), the generator and the solvability check.
find_package(nlohmann_json 3 REQUIRED)
pelorine_bench(pelorine_core_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp
  DEPS pelorine_core nlohmann_json::nlohmann_json PkgConfig::ZLIB)
