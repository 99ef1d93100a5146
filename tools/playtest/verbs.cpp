/*
 * Holds the table of everything that the tool can be asked to do. Each row joins a name and a
 * summary to a declare function, which adds the verb's options to the command line and returns the
 * action to run later, so reading the table starts no work. A new verb needs a row here and the
 * header that declares its function.
 */
#include "playtest/verbs.h"

#include "playtest/bench/bench.h"
#include "playtest/drive.h"
#include "playtest/kills/kill_test.h"
#include "playtest/monkey/monkey.h"
#include "playtest/player/play_verbs.h"
#include "playtest/shots/shots.h"
#include "playtest/tuning/tuning_verbs.h"

namespace zestivo {

std::span<const Verb> verbs() {
    // Static, because the span that is returned only points to the table and would otherwise
    // outlive it.
    static constexpr Verb kVerbs[] = {
        {"drive", "Reads one command a line and answers each with a line of JSON", declareDrive},
        {"level", "Plays one level, with the tutorials done", declareLevel},
        {"shots", "Writes a picture of every screen, popup and kitchen", declareShots},
        {"campaign", "Plays a fresh install to the end of the game", declareCampaign},
        {"tune", "Measures the levels by play, and prints their data", declareTune},
        {"balance", "Checks by play that the levels are fair, for one seed", declareBalance},
        {"monkey", "Plays at random, and checks that no progress is lost and the game can still be won",
         declareMonkey},
        {"kills", "Kills a campaign at random moments, and checks what the store holds after each kill",
         declareKills},
        {"chart", "Prints an SVG of the targets against both players' campaigns", declareChart},
        {"bench", "Measures the game's speed and memory, and prints them as one line", declareBench},
    };
    return kVerbs;
}

} // namespace zestivo
