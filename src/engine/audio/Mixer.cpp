#include "engine/audio/Mixer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <future>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vx {

namespace {

constexpr int Channels = 2;
/// Leaves room for the engine, the tyres and a crash at once; the output's limiter catches the rest.
constexpr float MasterGain = 0.7f;
/// Metres a second. A faster move is a jump, such as a car leaving its pool, and bends no pitch.
constexpr float FastestMove = 170;

std::vector<int16_t> ToPcm(const AudioClipPtr& clip) {
    std::vector<int16_t> pcm;
    for (const float sample : clip->Synthesise()) {
        pcm.push_back(int16_t(Math::Clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    }
    return pcm;
}

void AppendLittleEndian(std::string& bytes, size_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(char(value >> (8 * i) & 255));
    }
}

} // namespace

/// One OpenAL source for each audible AudioSource, and a second for the even share of one that is placed in part; one
/// buffer for each clip that has been heard.
class Mixer::Voices {
public:
    /// Live, a clip is made on another thread and joins in when it is ready; a recording waits for it.
    explicit Voices(std::launch synthesis) : mSynthesis(synthesis) {}
    Voices(const Voices&) = delete;
    Voices& operator=(const Voices&) = delete;

    ~Voices() {
        for (const auto& [id, voice] : mVoices) {
            Delete(voice);
        }
        for (const auto& [clip, buffer] : mBuffers) {
            alDeleteBuffers(1, &buffer.Name);
        }
    }

    void Update() {
        for (const Ref<AudioSource>& source : Audio::Playing()) {
            if (source && source->Clip && source->IsAudible() &&
                (!AudioListener::IsPaused() || source->IgnoreListenerPause)) {
                Follow(*source);
            }
        }
        std::erase_if(mVoices, [](const auto& entry) {
            const bool isOver = entry.second.Frame != Time::FrameCount();
            if (isOver) {
                Delete(entry.second);
            }
            return isOver;
        });
    }

private:
    struct Buffer {
        ALuint Name = 0;
        std::future<std::vector<int16_t>> Samples;
    };
    struct Voice {
        ALuint Name = 0;
        ALuint Even = 0; ///< The share of a partly placed sound that is heard evenly in both ears, or 0.
        ALuint Buffer = 0;
        uint32_t Take = 0;
        int64_t Frame = 0;
        Vec3 Offset{0}; ///< From the listener, in the world.
    };
    /// Where a sound is heard from, and how loud each share of it is.
    struct Placing {
        Vec3 Position{0}; ///< From the listener, in OpenAL's axes.
        float PlacedGain = 1;
        float EvenGain = 0;
        float Doppler = 1; ///< Multiplies the pitch.
    };

    static void Delete(const Voice& voice) {
        alDeleteSources(1, &voice.Name);
        if (voice.Even != 0) {
            alDeleteSources(1, &voice.Even);
        }
    }

    /// 0 while the clip is still being made.
    ALuint BufferOf(const AudioClipPtr& clip) {
        const auto [entry, isNew] = mBuffers.try_emplace(clip);
        Buffer& buffer = entry->second;
        if (isNew) {
            buffer.Samples = std::async(mSynthesis, ToPcm, clip);
        }
        if (buffer.Samples.valid() && buffer.Samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            const std::vector<int16_t> pcm = buffer.Samples.get();
            alGenBuffers(1, &buffer.Name);
            alBufferData(buffer.Name, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * 2), AudioClip::SampleRate);
        }
        return buffer.Name;
    }

    static void Start(ALuint name, ALuint buffer, float seconds) {
        alSourceStop(name);
        alSourcei(name, AL_BUFFER, ALint(buffer));
        alSourcef(name, AL_SEC_OFFSET, seconds);
        alSourcePlay(name);
    }

    static void Set(ALuint name, const AudioSource& source, float gain, float pitch, Vec3 position) {
        alSourcef(name, AL_GAIN, source.Mute ? 0 : Math::Clamp01(gain));
        alSourcef(name, AL_PITCH, std::max(0.01f, pitch));
        alSourcei(name, AL_LOOPING, source.Loop ? AL_TRUE : AL_FALSE);
        // Placed relative to the listener, so that the world's shift back along the road is not heard. The
        // distance is in the gain, and the Doppler shift in the pitch, so that both shares of a sound agree.
        alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(name, AL_POSITION, position.x, position.y, position.z);
        alSourcef(name, AL_ROLLOFF_FACTOR, 0);
    }

    void Follow(const AudioSource& source) {
        const ALuint buffer = BufferOf(source.Clip);
        if (buffer == 0) {
            return;
        }
        Voice& voice = mVoices[source.Id()];
        if (voice.Name == 0) {
            alGenSources(1, &voice.Name);
        }
        const float volume = source.Volume * (source.IgnoreListenerVolume ? 1 : AudioListener::Volume());
        const Placing placing = Place(voice, source);
        const float pitch = source.Pitch * placing.Doppler;
        Set(voice.Name, source, volume * placing.PlacedGain, pitch, placing.Position);
        if (voice.Buffer != buffer || voice.Take != source.Take()) {
            voice.Buffer = buffer;
            voice.Take = source.Take();
            Start(voice.Name, buffer, source.Position());
            if (voice.Even != 0) {
                Start(voice.Even, buffer, source.Position());
            }
        }
        if (placing.EvenGain > 0 && voice.Even == 0) {
            alGenSources(1, &voice.Even);
            float playedSeconds = 0;
            alGetSourcef(voice.Name, AL_SEC_OFFSET, &playedSeconds);
            Start(voice.Even, buffer, playedSeconds);
        }
        if (voice.Even != 0) {
            Set(voice.Even, source, volume * placing.EvenGain, pitch, Vec3{0});
        }
        voice.Frame = Time::FrameCount();
    }

    /// A placed sound stands a metre from the listener in its direction and falls off with distance as OpenAL's
    /// inverse distance would. Of a sound placed in part, and of one spread out, the rest is heard evenly.
    static Placing Place(Voice& voice, const AudioSource& source) {
        constexpr float SpeedOfSound = 343.3f; // Metres a second, as OpenAL has it.
        const float blend = Math::Clamp01(source.SpatialBlend);
        const AudioListener* listener = AudioListener::Current();
        if (!listener || blend <= 0) {
            return {};
        }
        const Vec3 offset = source.Owner().Position() - listener->Owner().Position();
        const Vec3 move = (offset - std::exchange(voice.Offset, offset)) / std::max(Time::RealDelta(), 1e-3f);
        const Quat toListener = glm::conjugate(listener->Owner().Rotation());
        const Vec3 away = toListener * offset;
        const float distance = glm::length(away);
        const float reference = std::max(source.MinDistance, 1e-3f);
        const float falloff = reference / Math::Clamp(distance, reference, std::max(source.MaxDistance, reference));
        const float spread = Math::Clamp01(source.Spread / 180);

        Placing placing;
        const Vec3 direction = distance > 1e-4f ? away / distance : Axis::Forward;
        placing.Position = {direction.x, direction.y, -direction.z}; // OpenAL's space is right-handed.
        placing.PlacedGain = blend * falloff * (1 - spread);
        placing.EvenGain = (1 - blend) + blend * falloff * spread;
        if (voice.Frame != 0 && glm::length(move) < FastestMove) {
            // The share of the source's speed towards the listener raises the pitch.
            const float towards = -glm::dot(toListener * move, direction) * source.DopplerLevel;
            placing.Doppler = SpeedOfSound / (SpeedOfSound - std::min(towards, SpeedOfSound * 0.5f));
        }
        return placing;
    }

    std::launch mSynthesis;
    std::map<AudioClipPtr, Buffer> mBuffers;
    std::map<int, Voice> mVoices;
};

struct Mixer::State {
    Output Kind = Output::eDevice;
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::unique_ptr<Voices> Playing;
    std::vector<int16_t> Recording;
    double RecordedSeconds = 0;
};

Mixer::Mixer(Output output) : mState(std::make_unique<State>()) {
    const bool records = output == Output::eRecording;
    const ALCint live[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const ALCint recorded[] = {ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               AudioClip::SampleRate,
                               0};
    State& state = *mState;
    state.Kind = output;
    state.Device = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    state.Context = state.Device ? alcCreateContext(state.Device, records ? recorded : live) : nullptr;
    if (!state.Context) {
        Log::Warning("There is no sound device, so the game is silent.");
        return;
    }
    alcMakeContextCurrent(state.Context);
    alListenerf(AL_GAIN, MasterGain);
    state.Playing = std::make_unique<Voices>(records ? std::launch::deferred : std::launch::async);
}

Mixer::~Mixer() {
    mState->Playing.reset();
    if (mState->Context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mState->Context);
    }
    if (mState->Device) {
        alcCloseDevice(mState->Device);
    }
}

void Mixer::Update() {
    State& state = *mState;
    if (!state.Playing) {
        return;
    }
    state.Playing->Update();
    if (state.Kind == Output::eRecording) {
        state.RecordedSeconds += Time::RealDelta();
        const size_t before = state.Recording.size();
        state.Recording.resize(size_t(state.RecordedSeconds * AudioClip::SampleRate) * Channels);
        alcRenderSamplesSOFT(state.Device, state.Recording.data() + before,
                             ALCsizei((state.Recording.size() - before) / Channels));
    }
}

std::span<const int16_t> Mixer::Recording() const { return mState->Recording; }

std::string Mixer::RecordingAsWav() const {
    constexpr size_t FrameBytes = Channels * sizeof(int16_t);
    const size_t dataBytes = Recording().size_bytes();
    std::string wav = "RIFF";
    AppendLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4); // The size of the format block,
    AppendLittleEndian(wav, 1, 2);  // which describes plain PCM.
    AppendLittleEndian(wav, Channels, 2);
    AppendLittleEndian(wav, AudioClip::SampleRate, 4);
    AppendLittleEndian(wav, AudioClip::SampleRate * FrameBytes, 4);
    AppendLittleEndian(wav, FrameBytes, 2);
    AppendLittleEndian(wav, 16, 2); // Bits a sample.
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    for (const int16_t sample : Recording()) {
        AppendLittleEndian(wav, uint16_t(sample), 2);
    }
    return wav;
}

} // namespace vx
