#pragma once

#include <chrono>

namespace zestivo {

/// The device's date and time, as its wall clock shows them.
std::chrono::local_seconds localNow();
std::chrono::local_seconds toLocalTime(std::chrono::sys_seconds moment);

} // namespace zestivo
