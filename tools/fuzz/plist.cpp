// Reads any bytes as a property list, as the game reads every download, and reads each value as numbers.

#include "data/remote/plist.h"
#include "fuzz/fuzz_engine.h"

using namespace zestivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& [key, value] : ManipulateXMLString(textOf(data, size))) {
        if (value.empty()) {
            broken("a key with an empty value is left out");
        }
        const std::optional<int> number = parseInteger(value);
        const std::optional<std::vector<int>> numbers = SplitStringtoint(value);
        if (number && numbers != std::vector{*number}) {
            broken("one sound number is a sound list of one");
        }
    }
    return 0;
}
