// Reads any bytes as the settings file. A file that is refused must be refused in one line that names it,
// and one that is taken must hold only addresses that the game may use.

#include <fstream>
#include <stdexcept>

#include "data/settings.h"
#include "engine/system/web.h"
#include "fuzz/fuzz_engine.h"

using namespace zestivo;

namespace {

bool isUsableAddress(const std::string& address) {
    return address.empty() || isWebAddress(address);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = startFuzzEngine() + "/settings.json";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    try {
        const Settings loaded = loadSettings(path);
        const std::string storePage = loaded.storePageUrl();
        for (const std::string* address : {&loaded.indexUrl, &loaded.timeServerUrl, &loaded.socialPageUrl,
                                           &loaded.policyUrl, &loaded.feedbackUrl, &storePage}) {
            if (!isUsableAddress(*address)) {
                broken("every address is empty, http or https");
            }
        }
    } catch (const std::runtime_error& refusal) {
        const std::string_view line = refusal.what();
        if (!line.starts_with(path + ": ") || line.find_first_of("\r\n") != std::string_view::npos) {
            broken("a refusal is one line that names the file");
        }
    }
    return 0;
}
