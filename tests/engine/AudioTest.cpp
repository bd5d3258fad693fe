/*
 * Checks sound at three depths: sources that only keep time, a mixer opened directly on SDL's
 * dummy driver, and an Audio service whose device opens late. The last test holds the opening back
 * with one promise and learns of its end from another, so that it decides what happens before the
 * device is there. It then asks SDL_mixer itself what is being played.
 */
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

constexpr AudioClip kThreeSeconds{"countDownStart"};

using AudioTest = EngineTest;

TEST_F(AudioTest, ASilentSourcePlaysForTheClipsLengthInRealTimeNotCountingPauses) {
    auto& source = scene->Add<AudioSource>();
    source.clip = kThreeSeconds;
    // Game time stands still for the whole test, so whatever progress the source makes is in real
    // time.
    Time::SetScale(0);
    source.Play();
    RunFor(2);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFor(5);
    source.Play();
    // 2 s before the pause and 0.9 s after it make 2.9 of the clip's 3 s; the next 0.2 s pass its
    // end. The 5 s of pause do not count.
    RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
    // Going on after a pause is not counted as another playing.
    EXPECT_EQ(Service<Audio>().TimesPlayed(kThreeSeconds), 1);

    source.loop = true;
    source.Play();
    RunFor(10);
    EXPECT_TRUE(source.IsPlaying());
    scene->SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsAProblemAndLeavesTheSourceIdle) {
    auto& source = scene->Add<AudioSource>();
    source.clip = {"noSuchClip"};
    // Even a looping source must not count as playing when there is nothing to repeat.
    source.loop = true;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeProblems(), testing::ElementsAre("missing sound noSuchClip"));
}

TEST_F(AudioTest, TheMixerDecodesAndStreamsTheBakedClipsAndDoesWithoutADevice) {
    // SDL reads this variable when the device is opened, so it has to be set before each Open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(Mixer::Open(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Mixer> mixer = Mixer::Open();
    ASSERT_NE(mixer, nullptr);
    const auto play = [&](int channel, const std::string& name) {
        const std::string file = Resources::Locate("audio/" + name + ".ogg").value_or("");
        return mixer->Play(channel, file, Service<Audio>().Length({name}), /*loop=*/true, 1);
    };
    EXPECT_TRUE(play(0, "tapButton"));
    EXPECT_TRUE(play(8, "menuMusic"));
    EXPECT_TRUE(play(9, "gameMusic"));
    EXPECT_TRUE(play(9, "crowd1Ambience"));
    EXPECT_FALSE(mixer->Play(1, "no-such-file.ogg", 1, /*loop=*/false, 1));
}

// The device is opened beside the game: sounds begun meanwhile start on it in the order they were begun, as they stand
// by then, unless they would be over.
TEST_F(AudioTest, SoundsBegunWhileTheDeviceOpensAreHeardOnceItIsOpen) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::promise<void> letOpen;
    const auto opened = std::make_shared<std::promise<void>>();
    // A shared future and a shared pointer can be copied, and so can the lambda that holds them; a
    // plain future or promise would make it move-only.
    engine->Provide<Audio>(std::make_unique<Audio>([letOpen = letOpen.get_future().share(), opened] {
        letOpen.wait();
        std::unique_ptr<Mixer> mixer = Mixer::Open();
        opened->set_value();
        return mixer;
    }));
    const auto source = [&](AudioClip clip, bool loop) -> AudioSource& {
        auto& made = scene->Add<AudioSource>();
        made.clip = clip;
        made.loop = loop;
        return made;
    };
    AudioSource& lowerMusic = source({"gameMusic"}, true);
    AudioSource& higherMusic = source({"menuMusic"}, true);
    higherMusic.Play();
    lowerMusic.Play();  // the later, which takes the one stream
    lowerMusic.SetVolume(0.5F);
    AudioSource& resumed = source(kThreeSeconds, false);
    resumed.Play();
    source({"tapButton"}, false).Play();
    RunFor(1);  // that short one is over
    resumed.Pause();
    RunFor(5);
    // One second was heard before the pause, so two are left and it must still be playing when the
    // device opens.
    resumed.Play();
    source(kThreeSeconds, false).Play();
    source({"tapButton"}, true).Play();
    AudioSource& paused = source({"tapButton"}, true);
    paused.Play();
    paused.Pause();
    AudioSource& stopped = source({"tapButton"}, true);
    stopped.Play();
    stopped.Stop();

    letOpen.set_value();
    opened->get_future().wait();
    // The promise is kept before the opener has returned its mixer, so the game may need some more
    // frames to take it over. The limit ends the wait if the music never starts.
    for (int frame = 0; frame < 2000 && Mix_PlayingMusic() == 0; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A volume of -1 asks for the present one without changing it.
    EXPECT_GT(Mix_VolumeMusic(-1), 0);
    EXPECT_LT(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);  // the volume it was given while waiting
    // Mix_Playing counts paused channels too, so the paused loop is among the four. The stopped
    // loop and the short clip that ran out are not.
    EXPECT_EQ(Mix_Playing(-1), 4);                       // both three-second clips, the loop and the paused loop
    EXPECT_EQ(Mix_Paused(-1), 1);
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Paused(channel) == 0) continue;
        EXPECT_GT(Mix_Volume(channel, -1), 0) << "it would go on unheard";
    }
    // Silence after this shows that the stream was playing lowerMusic, and that higherMusic does
    // not come back in its place.
    lowerMusic.Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace kolbrix
