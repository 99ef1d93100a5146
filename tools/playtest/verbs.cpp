#include "playtest/verbs.h"

#include "playtest/drive.h"

namespace zestivo {

std::span<const Verb> verbs() {
    static constexpr Verb kVerbs[] = {
        {"drive", "Reads one command a line and answers each with a line of JSON", declareDrive},
    };
    return kVerbs;
}

} // namespace zestivo
