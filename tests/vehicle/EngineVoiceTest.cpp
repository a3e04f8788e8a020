#include "CarRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "vehicle/engine/EngineSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vx {
namespace {

using EngineVoiceTest = CarRig;

/// The strongest repeating pitch of a mono signal between 40 and 800 Hz, by its autocorrelation; the shortest period
/// that comes close to the best one wins, so that a note is not taken for the octave below it.
float PitchOf(const std::vector<float>& mono) {
    constexpr int ShortestPeriod = AudioClip::SampleRate / 800;
    constexpr int LongestPeriod = AudioClip::SampleRate / 40;
    const size_t span = mono.size() - LongestPeriod;
    std::vector<float> likeness(LongestPeriod + 1, 0);
    for (int lag = ShortestPeriod; lag <= LongestPeriod; ++lag) {
        double both = 0, first = 0, second = 0;
        for (size_t i = 0; i < span; ++i) {
            both += mono[i] * mono[i + lag];
            first += mono[i] * mono[i];
            second += mono[i + lag] * mono[i + lag];
        }
        likeness[lag] = float(both / std::sqrt(first * second + 1e-9));
    }
    const float best = *std::max_element(likeness.begin() + ShortestPeriod, likeness.end());
    for (int lag = ShortestPeriod + 1; lag < LongestPeriod; ++lag) {
        if (likeness[lag] >= 0.85f * best && likeness[lag] >= likeness[lag - 1] && likeness[lag] >= likeness[lag + 1]) {
            return float(AudioClip::SampleRate) / float(lag);
        }
    }
    return 0;
}

// Records the race while the car climbs through its gears, and listens to it as a player would.
TEST_F(EngineVoiceTest, ARecordedRaceHasAnEnginePitchThatFollowsTheRevsAndNeverClips) {
    StartRace();
    Mixer mixer(Mixer::Output::eRecording);
    const EngineSimulator& engine = *Car->Owner().Get<EngineSimulator>();
    bool shifting = false;
    Car->OnShiftGearEvent.Subscribe([&](int) { shifting = true; });
    Hold(Key::eW);

    int peak = 0;
    int slices = 0, inTune = 0;
    float lowest = 1e9f, highest = 0;
    size_t heard = 0;
    for (int slice = 0; slice < 80; ++slice) {
        shifting = false;
        float revs = 0;
        constexpr int Frames = 15;
        for (int frame = 0; frame < Frames; ++frame) {
            Step();
            mixer.Update();
            revs += engine.RPM() / Frames;
        }
        const std::span<const int16_t> samples = mixer.Recording().subspan(heard);
        heard += samples.size();
        for (const int16_t sample : samples) {
            peak = std::max(peak, std::abs(int(sample)));
        }
        // A quarter of a second in which a gear came in holds two pitches.
        if (shifting || slice % 2 != 0) {
            continue;
        }
        std::vector<float> mono(std::min<size_t>(samples.size() / 2, 4096));
        for (size_t i = 0; i < mono.size(); ++i) {
            mono[i] = float(samples[2 * i]) + float(samples[2 * i + 1]);
        }
        // Each loop fires once for every two turns and cylinder, at the revs it was made for; the uneven firing also
        // repeats once a cycle of the engine, an octave below, and that may be the stronger.
        const float firing = revs / 60 * float(engine.EngineCylinderCount) / 2;
        const float heardPitch = PitchOf(mono);
        ++slices;
        inTune += std::abs(heardPitch / firing - 1) < 0.06f || std::abs(2 * heardPitch / firing - 1) < 0.06f ? 1 : 0;
        lowest = std::min(lowest, revs);
        highest = std::max(highest, revs);
    }

    // The run covers the rev range, gear after gear.
    EXPECT_LT(lowest, 5000);
    EXPECT_GT(highest, 8000);
    EXPECT_GE(inTune, slices * 9 / 10) << inTune << " of " << slices << " in tune";
    // Loud, with headroom: a clipped engine pins its samples at the rail.
    EXPECT_GT(peak, 2000);
    EXPECT_LT(peak, 32000);
}

} // namespace
} // namespace vx
