# Save file: serializing, reading, the whole save protocol, and the platform serializer for comparison.
pelorine_bench(pelorine_save_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_bench.cpp DEPS pelorine_save pelorine_save_interop)
target_compile_definitions(pelorine_save_bench PRIVATE PELORINE_SAVE_DIR="${PROJECT_SOURCE_DIR}/save")
