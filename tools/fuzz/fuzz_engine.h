#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zestivo {

/// Starts, once for the whole fuzzing run, an engine on a platform that lives in memory, with a data folder
/// of its own and the log silenced. Returns that folder.
const std::string& startFuzzEngine();

/// Stops the run as a crash would, so that the fuzzer keeps the input that broke a promise.
[[noreturn]] void broken(std::string_view promise);

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace zestivo
