# The cloud service under load (a plain binary, run by tools/cloud/load-check),
# and the game's frames while the service is dead or slow.
add_executable(pelorine_cloud_load ${CMAKE_CURRENT_LIST_DIR}/cloud_load.cpp)
target_link_libraries(pelorine_cloud_load PRIVATE pelorine_options PkgConfig::HTTPLIB nlohmann_json::nlohmann_json
                      CLI11::CLI11)

pelorine_bench(pelorine_cloud_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cloud_bench.cpp
  DEPS pelorine_app pelorine_cloud)
target_compile_definitions(pelorine_cloud_bench PRIVATE PELORINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
