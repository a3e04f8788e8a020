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
        const auto samples = mixer.Recording().last(AudioClip::SampleRate / 4 * 2);
        Heard heard;
        for (size_t i = 2; i + 1 < samples.size(); i += 2) {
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
    Source.IgnoreListenerVolume = true;
    EXPECT_GT(Listen().Left, 1000);

    Source.IsPositional = true;
    Source.Owner().SetPosition({3, 0, 0});
    const Heard beside = Listen();
    EXPECT_GT(beside.Right, 2 * beside.Left);
    Source.Owner().SetPosition({0, 0, 40});
    EXPECT_NEAR(Listen({0, 0, -34}).Hertz, 980, 12);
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
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 1.05f) << clip->Name();
    }
}

} // namespace
} // namespace vx
