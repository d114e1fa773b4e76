// Time stamps in developer log lines.
#pragma once

#include <chrono>
#include <string>

namespace pelorine::services {

// "yyyy-MM-dd HH:mm:ss UTC", seconds dropped below.
std::string FormatUtc(std::chrono::system_clock::time_point at);

}  // namespace pelorine::services
