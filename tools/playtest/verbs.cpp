#include "playtest/verbs.h"

#include "playtest/drive.h"
#include "playtest/player/play_verbs.h"

namespace zestivo {

std::span<const Verb> verbs() {
    static constexpr Verb kVerbs[] = {
        {"drive", "Reads one command a line and answers each with a line of JSON", declareDrive},
        {"level", "Plays one level, with the tutorials done", declareLevel},
    };
    return kVerbs;
}

} // namespace zestivo
