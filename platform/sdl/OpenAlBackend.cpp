#include "platform/sdl/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace platform {

namespace {

using engine::AudioClip;
using engine::VoiceId;
using engine::VoiceSettings;

// OpenAL refuses a pitch of 0 or less; this is as slow as we let a voice go.
constexpr float MinimumPitch = 0.01f;

// One uploaded clip. The weak handle tells when no voice can use the buffer any more.
struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint name = 0;
};

struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1.0f;
    // OpenAL has no start at a clock time in this version: a scheduled start waits here until
    // the frame on which the clock passes it.
    bool pending = false;
    double startAt = 0.0;
    bool paused = false;
    double pausedWait = 0.0;
};

class OpenAlBackend final : public engine::AudioBackend {
public:
    OpenAlBackend(ALCdevice* _device, ALCcontext* _context) : device(_device), context(_context) {
        if (alcIsExtensionPresent(device, "ALC_SOFT_device_clock"))
            deviceClock = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
        clockStart = ReadClock();
        // Positional voices: full volume up to the reference distance, silent at the maximum.
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    }

    ~OpenAlBackend() override {
        // A backend installed in this one's place has made its own context current: clean up in
        // ours, then hand theirs back.
        ALCcontext* current = alcGetCurrentContext();
        alcMakeContextCurrent(context);
        for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
        for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(current == context ? nullptr : current);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    VoiceId CreateVoice() override {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            engine::Log::WarningOnce("openal sources", "OpenAL has no free source: some sounds will not play");
            return 0;
        }
        Voice voice;
        voice.source = source;
        voices.emplace(++lastVoice, std::move(voice));
        return lastVoice;
    }

    void DestroyVoice(VoiceId _voice) override {
        const auto it = voices.find(_voice);
        if (it == voices.end()) return;
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
        voices.erase(it);
    }

    void SetClip(VoiceId _voice, std::shared_ptr<const AudioClip> _clip) override {
        Voice* v = Find(_voice);
        if (!v) return;
        Stop(_voice);
        alSourcei(v->source, AL_BUFFER, 0);
        v->clip = std::move(_clip);
        ReleaseUnusedBuffers();
        if (v->clip) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferFor(v->clip)));
    }

    void Apply(VoiceId _voice, const VoiceSettings& _settings) override {
        Voice* v = Find(_voice);
        if (!v) return;
        const ALuint s = v->source;
        v->pitch = std::max(MinimumPitch, _settings.pitch);
        alSourcef(s, AL_GAIN, _settings.mute ? 0.0f : std::max(0.0f, _settings.volume));
        alSourcef(s, AL_PITCH, v->pitch);
        alSourcei(s, AL_LOOPING, _settings.loop ? AL_TRUE : AL_FALSE);
        if (_settings.positional) {
            // World units are design pixels; OpenAL only compares distances, so it takes them as they are.
            alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
            alSource3f(s, AL_POSITION, _settings.position.x, _settings.position.y, 0.0f);
            alSourcef(s, AL_REFERENCE_DISTANCE, std::max(0.0f, _settings.minDistance));
            alSourcef(s, AL_MAX_DISTANCE, std::max(_settings.minDistance, _settings.maxDistance));
            alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
        } else {
            // A 2D voice sits on the listener, so neither distance nor direction changes it.
            alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
            alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
        }
    }

    void PlayAt(VoiceId _voice, double _dspTime) override {
        Voice* v = Find(_voice);
        if (!v || !v->clip) return;
        v->paused = false;
        if (_dspTime <= DspTime()) {
            v->pending = false;
            alSourceRewind(v->source);
            alSourcePlay(v->source);
        } else {
            alSourceStop(v->source);
            v->pending = true;
            v->startAt = _dspTime;
        }
    }

    void Pause(VoiceId _voice) override {
        Voice* v = Find(_voice);
        if (!v || v->paused) return;
        if (v->pending) {
            v->paused = true;
            v->pausedWait = v->startAt - DspTime();
        } else if (State(*v) == AL_PLAYING) {
            v->paused = true;
            alSourcePause(v->source);
        }
    }

    void Resume(VoiceId _voice) override {
        Voice* v = Find(_voice);
        if (!v || !v->paused) return;
        v->paused = false;
        if (v->pending) v->startAt = DspTime() + v->pausedWait;
        else if (State(*v) == AL_PAUSED) alSourcePlay(v->source);
    }

    void Stop(VoiceId _voice) override {
        Voice* v = Find(_voice);
        if (!v) return;
        v->pending = false;
        v->paused = false;
        alSourceStop(v->source);
        alSourceRewind(v->source);
    }

    bool IsPlaying(VoiceId _voice) const override {
        const Voice* v = Find(_voice);
        if (!v || v->paused) return false;
        return v->pending || State(*v) == AL_PLAYING;
    }

    double PlayPosition(VoiceId _voice) const override {
        const Voice* v = Find(_voice);
        if (!v || v->pending) return 0.0;
        ALfloat seconds = 0.0f;
        alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    void SetPlayPosition(VoiceId _voice, double _seconds) override {
        Voice* v = Find(_voice);
        if (!v || v->pending || !v->clip) return;
        alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(_seconds, 0.0, v->clip->Length())));
    }

    void SetListenerPosition(engine::Vec2 _position) override { alListener3f(AL_POSITION, _position.x, _position.y, 0.0f); }

    double DspTime() const override { return ReadClock() - clockStart; }

    void Update(double) override {
        const double now = DspTime();
        for (auto& [id, voice] : voices) {
            if (!voice.pending || voice.paused || now < voice.startAt) continue;
            voice.pending = false;
            alSourceRewind(voice.source);
            // Start as far in as the voice would be had it started on time, so a loop that
            // follows an intro keeps the beat.
            const double late = (now - voice.startAt) * voice.pitch;
            if (voice.clip && late > 0.0 && late < voice.clip->Length())
                alSourcef(voice.source, AL_SEC_OFFSET, static_cast<ALfloat>(late));
            alSourcePlay(voice.source);
        }
    }

private:
    Voice* Find(VoiceId _voice) {
        const auto it = voices.find(_voice);
        return it == voices.end() ? nullptr : &it->second;
    }
    const Voice* Find(VoiceId _voice) const {
        const auto it = voices.find(_voice);
        return it == voices.end() ? nullptr : &it->second;
    }
    static ALint State(const Voice& _voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(_voice.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Seconds on the device's own clock when it has one (it follows the samples actually mixed),
    // else on the steady clock.
    double ReadClock() const {
        if (deviceClock) {
            ALCint64SOFT nanoseconds = 0;
            deviceClock(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
            return static_cast<double>(nanoseconds) * 1e-9;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& _clip) {
        if (const auto it = buffers.find(_clip->Id()); it != buffers.end()) return it->second.name;
        Buffer buffer{_clip, 0};
        alGenBuffers(1, &buffer.name);
        const std::vector<std::int16_t>& samples = _clip->Samples();
        alBufferData(buffer.name, _clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), _clip->SampleRate());
        buffers.emplace(_clip->Id(), buffer);
        return buffer.name;
    }

    // A buffer whose clip is gone is attached to no voice (voices hold their clips) and can go.
    void ReleaseUnusedBuffers() {
        std::erase_if(buffers, [](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    ALCdevice* device;
    ALCcontext* context;
    LPALCGETINTEGER64VSOFT deviceClock = nullptr;
    double clockStart = 0.0;
    std::unordered_map<VoiceId, Voice> voices;
    std::unordered_map<std::uint64_t, Buffer> buffers;
    VoiceId lastVoice = 0;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> CreateOpenAlBackend() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context);
}

bool InstallOpenAlBackend() {
    std::unique_ptr<engine::AudioBackend> backend = CreateOpenAlBackend();
    if (!backend) {
        engine::Log::Warning("no sound device could be opened: playing silently");
        return false;
    }
    engine::Audio::InstallBackend(std::move(backend));
    return true;
}

}  // namespace platform
