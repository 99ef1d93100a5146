#include <gmock/gmock.h>

#include "playtest/player/campaign.h"
#include "playtest/tuning/balance.h"
#include "playtest/tuning/variety.h"
#include "support/scenario.h"

// The whole game, from the splash to the end, as a casual player finds it.

namespace zestivo {
namespace {

using WholeCampaign = Scenario;

TEST_F(WholeCampaign, IsFinishedFairlyAndGetsHarderForTheCasualPlayer) {
    const Campaign campaign = playCampaign(*this, {.skill = kCasual});
    for (const Verdict& verdict : {judgeCasualCampaign(campaign), judgeVariety(campaign)}) {
        EXPECT_THAT(verdict.misses, testing::IsEmpty()) << verdict.summary;
    }
}

} // namespace
} // namespace zestivo
