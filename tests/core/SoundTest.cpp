/*
 * Checks the effect and music sources, the two switches, volume blends and the baked clips. The
 * tests drive a SoundManager directly or through the free shortcuts, and read the channel numbers
 * it returns, where -1 means that nothing was played.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/UpdateManager.h"
#include "core/audio/Sound.h"
#include "core/audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "services/ServiceManagers.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        scene->Add<UpdateManager>();
        AddServiceManagers(*scene);
        scene->AddChild("GameManager").Add<GameManager>();
    }

    // Member initialisers run before the constructor's body, so the bank and the sound manager are
    // in the scene before UpdateManager, the services and GameManager.
    SoundBank& bank = scene->AddChild("SoundBank").Add<SoundBank>();
    SoundManager& sound = scene->AddChild("SoundManager").Add<SoundManager>();
};

TEST_F(SoundTest, EffectsTakeTheFirstIdleSourceAndTheNinthIsDropped) {
    // Sources 2 and 5 get the tap, which is over within half a second, and the other six the
    // longer victory clip.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(sound.PlaySfx(i == 5 || i == 2 ? bank.tapButton : bank.victory), i);
    EXPECT_EQ(sound.PlaySfx(bank.lose), -1);
    sound.StopChannel(-1);
    RunFor(0.5);
    EXPECT_FALSE(sound.IsClipSounding(bank.tapButton));
    // The mask admits sources 0 and 5; 0 is still busy, so 5 is taken. The next effect then finds
    // 2 as the first idle one.
    EXPECT_EQ(sound.PlayClip(bank.lose, /*mask=*/0b100001, false), 5);
    EXPECT_EQ(sound.PlaySfx(bank.lose), 2);
    sound.PauseClip(bank.victory);
    EXPECT_EQ(sound.PlaySfx(bank.victory), 0);
    // Six plays at the start and one now; a paused source counts as idle and is used again.
    EXPECT_EQ(Service<Audio>().TimesPlayed(bank.victory), 7) << "started afresh, not resumed";
}

TEST_F(SoundTest, EachSwitchStopsOnlyItsOwnKindAndMusicIsHandledByClip) {
    GameManager::instance->isSoundOn = false;
    EXPECT_EQ(sound.PlaySfx(bank.tapButton), -1);
    PlayMusic(&SoundBank::gameMusic, true, kGameMusicVolume);
    PlayMusic(bank.GetRandomAmbience(), false, 0.2F);
    // Volume 0 silences this clip but leaves it playing, and StopAll leaves music alone.
    sound.SetMusicVolume(bank.gameMusic, 0);
    sound.StopAll();
    RunFrames(1);
    EXPECT_TRUE(sound.musicSources[0]->IsPlaying());
    EXPECT_EQ(sound.musicSources[0]->Volume(), 0);
    EXPECT_EQ(sound.musicSources[1]->Volume(), 0.2F);
    StopMusic(&SoundBank::gameMusic);
    EXPECT_FALSE(sound.musicSources[0]->IsPlaying());
    EXPECT_TRUE(sound.musicSources[1]->IsPlaying());

    GameManager::instance->isSoundOn = true;
    GameManager::instance->isMusicOn = false;
    EXPECT_EQ(sound.PlayMusic(bank.menuMusic, true, kMenuMusicVolume), -1);
    EXPECT_EQ(sound.PlaySfx(bank.tapButton), 0);
}

TEST_F(SoundTest, ABlendRunsInGameTime) {
    // Fades source 0 to silence over 2 s. The second spent at scale 0 adds nothing, so it is still
    // half way.
    sound.SetVolume(0, 0, 2);
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(sound.sources[0]->Volume(), 0.5, 0.001);
    Time::SetScale(1);
    RunFor(1.5);
    EXPECT_EQ(sound.sources[0]->Volume(), 0);
}

TEST_F(SoundTest, TheShortcutsAreHarmlessWithoutAManager) {
    PlaySfx(&SoundBank::tapButton);
    // A copy, because the bank is gone when the last line needs the clip.
    const AudioClip tap = bank.tapButton;
    sound.DestroyNode();
    PlaySfx(&SoundBank::tapButton);
    bank.DestroyNode();
    PlaySfx(&SoundBank::tapButton);
    StopMusic(&SoundBank::menuMusic);
    EXPECT_EQ(Service<Audio>().TimesPlayed(tap), 1);
}

TEST_F(SoundTest, AllFiftyClipsAreBakedAndReadable) {
    int count = 0;
    // A missing folder becomes an empty path, for which the iterator throws and fails the test.
    for (const auto& file : std::filesystem::directory_iterator(Resources::Locate("audio").value_or(""))) {
        const std::string name = file.path().stem();
        EXPECT_GT(Service<Audio>().Length({name}), 0.05) << name;
        ++count;
    }
    EXPECT_EQ(count, 50);
}

}  // namespace
}  // namespace kolbrix
