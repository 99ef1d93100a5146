#include <gmock/gmock.h>

#include "platform/asset_folder.h"
#include "playtest/child_process.h"

namespace zestivo {
namespace {

using testing::EndsWith;

std::string playtest(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{executableFolder() / "zestivo-playtest"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess run(command);
    EXPECT_EQ(run.exitStatus(), 0) << run.output() << run.errors();
    return run.output();
}

// Long enough for a fresh install, a kitchen just opened and one some way in, each checked by a win.
TEST(Sturdiness, PlayingAtRandomLosesNoProgressAndLeavesTheGameWinnable) {
    EXPECT_THAT(playtest({"--seed", "3", "monkey", "--minutes", "45"}),
                EndsWith(R"({"minutes":45,"faults":0,"stuck":0})"
                         "\n"));
}

TEST(Sturdiness, AKilledCampaignStartsAgainWithWhatWasCommitted) {
    EXPECT_THAT(playtest({"kills", "--times", "5"}),
                testing::AllOf(testing::StartsWith(R"({"kills":5,)"), EndsWith(R"("faults":0})"
                                                                               "\n")));
}

} // namespace
} // namespace zestivo
