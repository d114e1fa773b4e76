# Benchmarks of the dictionary load on the shipped word lists, with the
# libdeflate inflate and inflate-plus-walk floors measured in the same binary.
pelorine_bench(pelorine_dictionary_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dictionary_bench.cpp
  DEPS pelorine_core PkgConfig::LIBDEFLATE)
