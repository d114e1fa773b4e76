# Text lookups: the cost of one Localizable.getString.
pelorine_bench(pelorine_texts_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/texts_bench.cpp
  DEPS pelorine_texts)
