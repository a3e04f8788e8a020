/*
 * Turns named descriptions from the catalogues into clips, and keeps each one made so that later
 * calls share it. Make reads and checks a description at once, but hands the clip a function that
 * renders the samples later. Engine notes have a cache of their own, by cylinders and speed.
 */
#include "content/sounds/Sounds.h"

#include "toolkit/sounds/EngineNote.h"
#include "toolkit/sounds/Layer.h"

#include <map>

namespace vx::Sounds {

namespace {

// Searched in this order, so a name found in both files means the effect.
constexpr std::string_view Catalogues[] = {"sounds/effects.toml", "sounds/music.toml"};

/// Takes the click out of whatever is still ringing when a one-shot ends.
void FadeOut(std::vector<float>& samples) {
    // Covers the last hundredth of a second, or the whole clip if it is shorter. The last sample
    // is multiplied by 0 and earlier ones by more; an empty clip skips the loop, and with it the
    // division by count.
    const size_t count = std::min<size_t>(samples.size(), AudioClip::SampleRate / 100);
    for (size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= float(i) / float(count);
    }
}

AudioClipPtr Make(std::string_view name, const DataNode& data) {
    data.AllowOnly({"seconds", "loop", "peak", "drive", "layers"});
    const float seconds = data["seconds"].Float(0.01f, 120);
    const float peak = data["peak"].Float(0, 1);
    const float drive = data["drive"].Or(0.0f);
    const bool loops = data["loop"].Or(false);
    std::vector<Layer> layers;
    for (const DataNode& layer : data["layers"].Items()) {
        layers.emplace_back(layer, seconds, loops);
    }
    // Captures copies, because it can run long after data and the local layers are gone.
    return std::make_shared<AudioClip>(std::string(name), seconds, [=](std::vector<float>& samples) {
        RandomStream random;
        for (const Layer& layer : layers) {
            layer.MixInto(samples, random);
        }
        // Drive sets how far the peak is pushed into the tanh curve. At 2, the peak comes out near
        // 0.96 and a sample of 0.2 stays near 0.197, so quiet parts gain on loud ones.
        if (drive > 0) {
            Normalise(samples, drive);
            for (float& sample : samples) {
                sample = std::tanh(sample);
            }
        }
        // A loop is left alone, as a fade would be heard as a gap at every turn.
        if (!loops) {
            FadeOut(samples);
        }
        // Comes last, since both the drive and the fade can change the peak.
        Normalise(samples, peak);
    });
}

} // namespace

AudioClipPtr Clip(std::string_view name) {
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    if (const auto found = made.find(name); found != made.end()) {
        return found->second;
    }
    for (const std::string_view catalogue : Catalogues) {
        if (const DataNode data = DataFile::Load(catalogue)[name]) {
            // The right side is evaluated first, so a description that fails leaves no empty entry
            // in the map.
            return made[std::string(name)] = Make(name, data);
        }
    }
    throw std::invalid_argument("there is no sound named \"" + std::string(name) + '"');
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const std::string_view catalogue : Catalogues) {
        std::ranges::move(DataFile::Load(catalogue).Keys(), std::back_inserter(names));
    }
    return names;
}

AudioClipPtr Engine(int cylinders, float rpm) {
    static std::map<std::pair<int, float>, AudioClipPtr> made;
    // Makes an empty entry for a new pair, which is filled below. The speed is compared exactly,
    // so 3000 and 3000.5 give two clips.
    AudioClipPtr& clip = made[{cylinders, rpm}];
    if (!clip) {
        clip = MakeEngineNote(cylinders, rpm);
    }
    return clip;
}

} // namespace vx::Sounds
