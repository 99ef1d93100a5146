#include <gtest/gtest.h>

#include "platform/asset_folder.h"
#include "platform/mixer_speaker.h"
#include "playtest/child_process.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

/// The speaker on a device that plays to nobody.
class Mixer : public testing::Test {
protected:
    Mixer() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    Sound::Record recordOf(const std::string& path) { return {path, assets.soundSeconds(path).value()}; }
    static int effectsHeard() { return Mix_Playing(-1) - Mix_Paused(-1); }
    static bool isTuneHeard() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    AssetFolder assets;
    const fs::path someTune = fs::directory_iterator(assets.soundFile("music/any").parent_path())->path();
    const Sound::Record tune = recordOf("music/" + someTune.stem().string());
    const Sound::Record sizzle = recordOf("sounds/sizzle");
    MixerSpeaker speaker{assets};
};

TEST_F(Mixer, HeadersGiveTheLengthsThatSoxMeasures) {
    for (const Sound::Record& sound : {tune, sizzle}) {
        ChildProcess sox({"sox", "--info", "-D", assets.soundFile(sound.path)});
        ASSERT_EQ(sox.exitStatus(), 0);
        EXPECT_NEAR(sound.seconds, std::stof(sox.output()), 0.001) << sound.path;
    }
    EXPECT_FALSE(assets.soundSeconds("sounds/no-such-sound"));
}

TEST_F(Mixer, FollowsPausesVolumesAndStops) {
    speaker.play(1, Sound(tune), 1, true);
    speaker.play(2, Sound(sizzle), 0.5, false);
    speaker.setLoop(2, true);
    speaker.setListenerVolume(0.5);
    speaker.update(kFrame);
    speaker.releaseUnusedSounds();
    speaker.update(100);
    EXPECT_TRUE(isTuneHeard());
    EXPECT_EQ(effectsHeard(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    speaker.setPaused(2, true);
    speaker.update(kFrame);
    speaker.suspend();
    EXPECT_FALSE(isTuneHeard());
    speaker.update(kFrame);
    EXPECT_TRUE(isTuneHeard());
    EXPECT_EQ(effectsHeard(), 0);

    speaker.stop(1);
    speaker.stop(2);
    EXPECT_FALSE(isTuneHeard());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixer, StoppingAVoiceThatHasEndedSparesTheNextOnItsChannel) {
    const Sound::Record click = recordOf("sounds/button");
    speaker.play(1, Sound(click), 1, false);
    speaker.update(0);
    ASSERT_TRUE(eventually([] { return effectsHeard() == 0; }));
    speaker.play(2, Sound(sizzle), 1, true);
    speaker.update(0);
    speaker.stop(1);
    EXPECT_EQ(effectsHeard(), 1);
}

} // namespace
} // namespace zestivo
