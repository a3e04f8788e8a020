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

/// One OpenAL source for each audible AudioSource, and one buffer for each clip that has been heard.
class Mixer::Voices {
public:
    /// Live, a clip is made on another thread and joins in when it is ready; a recording waits for it.
    explicit Voices(std::launch synthesis) : mSynthesis(synthesis) {}
    Voices(const Voices&) = delete;
    Voices& operator=(const Voices&) = delete;

    ~Voices() {
        for (const auto& [id, voice] : mVoices) {
            alDeleteSources(1, &voice.Name);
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
                alDeleteSources(1, &entry.second.Name);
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
        ALuint Buffer = 0;
        uint32_t Take = 0;
        int64_t Frame = 0;
        Vec3 Offset{0}; ///< From the listener, in the world.
    };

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
        alSourcef(voice.Name, AL_GAIN, source.Mute ? 0 : Math::Clamp01(volume));
        alSourcef(voice.Name, AL_PITCH, std::max(0.01f, source.Pitch));
        alSourcei(voice.Name, AL_LOOPING, source.Loop ? AL_TRUE : AL_FALSE);
        Place(voice, source);
        if (voice.Buffer != buffer || voice.Take != source.Take()) {
            voice.Buffer = buffer;
            voice.Take = source.Take();
            alSourceStop(voice.Name);
            alSourcei(voice.Name, AL_BUFFER, ALint(buffer));
            alSourcef(voice.Name, AL_SEC_OFFSET, source.Position());
            alSourcePlay(voice.Name);
        }
        voice.Frame = Time::FrameCount();
    }

    // Everything is placed relative to the listener, so that the world's shift back along the road is not heard.
    static void Place(Voice& voice, const AudioSource& source) {
        Vec3 position{0};
        Vec3 velocity{0};
        if (const AudioListener* listener = AudioListener::Current(); listener && source.IsPositional) {
            const Vec3 offset = source.Owner().Position() - listener->Owner().Position();
            const Vec3 move = (offset - std::exchange(voice.Offset, offset)) / std::max(Time::RealDelta(), 1e-3f);
            const Quat toListener = glm::conjugate(listener->Owner().Rotation());
            position = toListener * offset;
            if (voice.Frame != 0 && glm::length(move) < FastestMove) {
                velocity = toListener * move * source.DopplerLevel;
            }
        }
        // OpenAL's space is right-handed.
        alSourcei(voice.Name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice.Name, AL_POSITION, position.x, position.y, -position.z);
        alSource3f(voice.Name, AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
        alSourcef(voice.Name, AL_REFERENCE_DISTANCE, source.MinDistance);
        alSourcef(voice.Name, AL_MAX_DISTANCE, source.MaxDistance);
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
