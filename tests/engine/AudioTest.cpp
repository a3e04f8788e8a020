/*
 * Plays a made tone through a source, steps the game and a recording mixer together, and reads
 * pitch and loudness per ear back from the samples. The source is advanced by the game's frames
 * and the mixer is updated after each, so a clip's place can be tested with no mixer at all. The
 * last test needs no game: it synthesises the clips themselves and measures their level and their
 * ends.
 */
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

struct AudioTest : EngineTest {
    struct Heard {
        float Hertz = 0;
        int Left = 0, Right = 0; ///< Peaks.
    };

    AudioSource& Source = Object::Create("source").Add<AudioSource>(
        std::make_shared<AudioClip>("tone", 1, [](std::vector<float>& samples) {
            for (size_t i = 0; i < samples.size(); ++i) {
                // The clip lasts one second and holds 441 whole waves, so it joins up with itself
                // when looped.
                samples[i] = 0.5f * std::sin(2 * Pi * 441 * float(i) / AudioClip::SampleRate);
            }
        }));

    /// Records half a second, while the source moves at that velocity, and measures the last quarter.
    Heard Listen(Vec3 velocity = Vec3{0}) {
        Mixer mixer(Mixer::Output::eRecording);
        for (int frame = 0; frame < 30; ++frame) {
            Source.Owner().SetPosition(Source.Owner().Position() + velocity * FrameSeconds);
            Step();
            mixer.Update();
        }
        // Left and right samples alternate, hence twice a quarter of the rate.
        const auto samples = mixer.Recording().last(AudioClip::SampleRate / 4 * 2);
        Heard heard;
        for (size_t i = 2; i + 1 < samples.size(); i += 2) {
            // Each rise of the left channel through zero is one wave; in a quarter of a second
            // each stands for 4 Hz, which is also the finest step this can tell apart.
            heard.Hertz += samples[i - 2] < 0 && samples[i] >= 0 ? 4 : 0;
            heard.Left = std::max<int>(heard.Left, samples[i]);
            heard.Right = std::max<int>(heard.Right, samples[i + 1]);
        }
        return heard;
    }
};

TEST_F(AudioTest, AClipAdvancesWithoutAMixer) {
    Source.Pitch = 2;
    Source.PlayDelayed(0.5f);
    Wait(0.75f);
    // Of 0.75 s the delay takes 0.5, and the 0.25 s left at pitch 2 play 0.5 s of the clip. After
    // 0.3 s more, 1.1 s would have played, which is past its end.
    EXPECT_NEAR(Source.Position(), 0.5f, 0.04f);
    Wait(0.3f);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioTest, PitchPlaceDopplerAndTheListenersVolumeAreHeard) {
    Object::Create("ears").Add<AudioListener>();
    Source.Loop = true;
    Source.Pitch = 2;
    Source.Play();
    EXPECT_NEAR(Listen().Hertz, 882, 8);

    AudioListener::SetVolume(0);
    EXPECT_LE(Listen().Left, 2);
    // This stays set for the rest of the test, so the checks below are heard although the
    // listener's volume is still 0.
    Source.IgnoreListenerVolume = true;
    EXPECT_GT(Listen().Left, 1000);

    Source.SpatialBlend = 1;
    Source.Owner().SetPosition({3, 0, 0});
    const Heard beside = Listen();
    EXPECT_GT(beside.Right, 2 * beside.Left);
    Source.Owner().SetPosition({0, 0, 40});
    // The source comes nearer at 34 m/s; with sound at 340 m/s, 882 / (1 - 34 / 340) gives 980.
    EXPECT_NEAR(Listen({0, 0, -34}).Hertz, 980, 12);
}

// A horn is placed for the most part: it leans to its side less, and fades with distance less, than a placed sound.
TEST_F(AudioTest, APartlyPlacedSoundLeansAndFadesByItsShare) {
    Object::Create("ears").Add<AudioListener>();
    Source.Loop = true;
    Source.Play();
    const auto heardAt = [this](Vec3 place, float blend, float spread = 0) {
        Source.Owner().SetPosition(place);
        Source.SpatialBlend = blend;
        Source.Spread = spread;
        return Listen();
    };
    const Heard placed = heardAt({3, 0, 0}, 1);
    const Heard partly = heardAt({3, 0, 0}, 0.7f);
    const Heard spread = heardAt({3, 0, 0}, 1, 180);
    EXPECT_LT(float(partly.Right) / float(partly.Left), float(placed.Right) / float(placed.Left));
    EXPECT_GT(partly.Right, partly.Left * 1.2f);
    EXPECT_NEAR(spread.Right, spread.Left, spread.Left * 0.05f);

    // Straight ahead both ears hear the same, so the left peak alone can stand for the loudness.
    const Heard far = heardAt({0, 0, 40}, 1);
    const Heard partlyFar = heardAt({0, 0, 40}, 0.7f);
    const Heard near = heardAt({0, 0, 5}, 1);
    // Within the near distance all is heard whole; at 40 m a placed sound keeps 5/40 of it, a 0.7 share 0.3 + 0.7 x
    // 5/40.
    EXPECT_NEAR(float(far.Left) / float(near.Left), 0.125f, 0.02f);
    EXPECT_NEAR(float(partlyFar.Left) / float(near.Left), 0.3875f, 0.03f);
}

TEST(Sounds, AllAreHeardNoneClipsAndNoneClicksAtItsEnds) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : Sounds::Names()) {
        clips.push_back(Sounds::Clip(name));
    }
    for (const int cylinders : {3, 4, 5, 6, 8, 10, 12}) {
        clips.push_back(Sounds::Engine(cylinders, 4500));
    }
    for (const AudioClipPtr& clip : clips) {
        const std::vector<float> samples = clip->Synthesise();
        double power = 0;
        float largestStep = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            ASSERT_LT(std::abs(samples[i]), 0.9f) << clip->Name();
            power += samples[i] * samples[i];
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(std::sqrt(power / double(samples.size())), 0.01) << clip->Name();
        // In a loop the first sample follows the last, so that step may be hardly larger than the
        // largest one within the clip.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 1.05f) << clip->Name();
    }
}

} // namespace
} // namespace vx
