/*
 * Sets up one engine that serves the whole fuzzing process, and ends that process with an abort
 * when a check fails.
 */
#include "fuzz/fuzz_engine.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "engine/platform.h"
#include "support/fake_platform.h"

namespace zestivo {
namespace {

/// Lives until the process ends, when the device removes its folder.
struct FuzzPlatform : FakeMachine {
    // Being a member of the derived struct, it is destroyed before the machine underneath that it
    // runs on.
    std::unique_ptr<Engine> engine;
};

} // namespace

const std::string& startFuzzEngine() {
    static FuzzPlatform platform;
    static const std::string folder = [] {
        spdlog::set_level(spdlog::level::off);
        platform.engine = std::make_unique<Engine>(platform.platform(), 1);
        return platform.device.dataFolder();
    }();
    return folder;
}

void broken(std::string_view promise) {
    // A string_view need not end in a zero, so the length is passed as the precision.
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

} // namespace zestivo
