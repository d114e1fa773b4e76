# Reminders: the check for due reminders that runs every frame, and a trip to the background's writes.
pelorine_bench(pelorine_notifications_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/notifications_bench.cpp DEPS pelorine_services)
