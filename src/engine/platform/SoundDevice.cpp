/*
 * Plays Ogg sounds through OpenAL, or falls back on a silent mixer when no device opens. A mixer
 * loads clips and starts voices on them: voices of a short clip share its decoded buffer, while
 * each voice of a long clip decodes its own stream in slices. `Update` has to be called regularly,
 * since it refills the streams, drops the voices that have ended and begins a new step. Voices
 * hold their clip and clips hold the output, so sources go before buffers and buffers before the
 * device.
 */
#include "engine/platform/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/Log.h"

namespace vorne {
namespace {

constexpr size_t kMaxVoices = 48;
constexpr size_t kLongestDecodedSeconds = 6;
// A stream keeps a second and a half in hand, enough to ride out a scene load, in slices that are each
// quick to decode.
constexpr int kStreamSlices = 15;
constexpr int kSlicesPerSecond = 10;

/// The open device. Clips share it, since their buffers must go before it does.
struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  // A context must not be current when it is destroyed, and must be gone before its device closes.
  // Either pointer can be null if opening stopped halfway.
  ~Output() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

// OpenAL copies the samples, so the vector may go as soon as this returns.
void Fill(ALuint buffer, const OggDecoder& decoder, const std::vector<std::int16_t>& samples) {
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), decoder.Rate());
}

/// Short clips are decoded at once into `buffer`; long ones keep their `ogg` and are streamed.
struct DeviceClip final : AudioClip {
  DeviceClip(std::string name, std::string file, std::shared_ptr<Output> device)
      : AudioClip(std::move(name)), output(std::move(device)) {
    OggDecoder decoder(file);
    // At 44100 Hz the limit is 264600 frames; a clip of exactly that length is still decoded at
    // once.
    if (decoder.TotalFrames() > kLongestDecodedSeconds * static_cast<size_t>(decoder.Rate())) {
      ogg = file;
      return;
    }
    alGenBuffers(1, &buffer);
    Fill(buffer, decoder, decoder.Read(decoder.TotalFrames()));
  }
  ~DeviceClip() override {
    // A streamed clip has no buffer, and its 0 also tells `DeviceVoice` to stream.
    if (buffer) alDeleteBuffers(1, &buffer);
  }

  std::shared_ptr<Output> output;
  ALuint buffer = 0;
  std::string ogg;
};

class DeviceVoice {
 public:
  DeviceVoice(std::shared_ptr<const DeviceClip> clip, VoiceSettings settings) : _clip(std::move(clip)) {
    alGenSources(1, &_source);
    // Stereo goes to the speakers as it was mixed, not through virtual ones.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (_clip->buffer) {
      alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->buffer));
    } else {
      _stream.emplace(_clip->ogg);
      alGenBuffers(kStreamSlices, _slices.data());
      _spareSlices.assign(_slices.begin(), _slices.end());
    }
    // Has to come before `Feed`, which passes `_loop` on to the decoder.
    Adjust(settings);
    Feed();
    // `Feed` has already started a stream, and playing it again would take it back to its first
    // slice.
    if (!_stream) alSourcePlay(_source);
  }

  ~DeviceVoice() {
    alSourceStop(_source);
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(kStreamSlices, _slices.data());
  }

  void Adjust(VoiceSettings settings) {
    _loop = settings.loop;
    alSourcef(_source, AL_GAIN, settings.volume);
    alSourcef(_source, AL_PITCH, settings.pitch);
    // A stream loops in its decoder instead. On the source, looping would repeat the queued slices
    // and never report them as played.
    alSourcei(_source, AL_LOOPING, _loop && !_stream);
  }

  /// Tops a stream up, and restarts it if it ran dry.
  void Feed() {
    if (!_stream) return;
    // Read before the queue is refilled. A source that has not played yet counts as dry too, which
    // is how a stream first starts.
    const bool ranDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    // OpenAL writes the name of each played slice into the new element, which makes it spare
    // again.
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
      alSourceUnqueueBuffers(_source, 1, &_spareSlices.emplace_back());
    while (QueueSlice()) continue;
    // A stream that has ended has nothing queued by now, so it is not restarted.
    if (ranDry && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
  }

  // A stream that ran dry still counts as playing until its decoder has no more, so `Update` does
  // not drop it during a stall. After that, the slices still queued play out.
  bool IsPlaying() const { return Query(AL_SOURCE_STATE) == AL_PLAYING || (_stream && !_streamEnded); }
  bool IsExpendable() const { return !_loop && !_stream; }

 private:
  ALint Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  bool QueueSlice() {
    if (_spareSlices.empty()) return false;
    // At 44100 Hz a slice is 4410 frames.
    const auto samples = _stream->Read(static_cast<size_t>(_stream->Rate() / kSlicesPerSecond), _loop);
    _streamEnded = samples.empty();
    if (_streamEnded) return false;
    Fill(_spareSlices.back(), *_stream, samples);
    alSourceQueueBuffers(_source, 1, &_spareSlices.back());
    _spareSlices.pop_back();
    return true;
  }

  std::shared_ptr<const DeviceClip> _clip;
  ALuint _source = 0;
  bool _loop = false;
  std::optional<OggDecoder> _stream;
  bool _streamEnded = false;
  std::array<ALuint, kStreamSlices> _slices{};
  std::vector<ALuint> _spareSlices;
};

class DeviceMixer final : public Mixer {
 public:
  explicit DeviceMixer(std::shared_ptr<Output> output) : _output(std::move(output)) {}

  AudioClipPtr Load(std::string name, const std::function<std::string()>& readOgg) override {
    try {
      return std::make_shared<DeviceClip>(name, readOgg(), _output);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("the sound " + name + " is broken: " + error.what());
    }
  }

  Voice Start(const AudioClipPtr& clip, VoiceSettings settings) override {
    // A clip made by another kind of mixer is not a `DeviceClip` and starts nothing.
    auto ours = std::dynamic_pointer_cast<const DeviceClip>(clip);
    if (!ours) return Voice::None;
    // A clip's first start in a step puts a zero here, which matches no voice since they are
    // numbered from 1. A second start before the next `Update` returns the voice already playing,
    // and its settings are not applied.
    Voice& twin = _startedThisStep[clip.get()];
    if (IsPlaying(twin)) return twin;
    // Looping and streamed voices are spared, so if there are no others the count goes past the
    // limit.
    if (_voices.size() >= kMaxVoices) DropOldestOneShot();
    twin = Voice{++_voicesStarted};
    // Built in place, because a voice owns its OpenAL names and a copy would delete them twice.
    _voices.try_emplace(twin, std::move(ours), settings);
    return twin;
  }

  void Adjust(Voice voice, VoiceSettings settings) override {
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.Adjust(settings);
  }

  void Stop(Voice voice) override { _voices.erase(voice); }

  bool IsPlaying(Voice voice) const override {
    const auto found = _voices.find(voice);
    return found != _voices.end() && found->second.IsPlaying();
  }

  void Update() override {
    _startedThisStep.clear();
    // Feeding comes first, so that a dry stream is either restarted or found to have ended before
    // it is judged.
    for (auto& [id, voice] : _voices) voice.Feed();
    std::erase_if(_voices, [](const auto& entry) { return !entry.second.IsPlaying(); });
  }

 private:
  void DropOldestOneShot() {
    // The map is sorted by number and numbers only rise, so the first match is the oldest.
    const auto oldest =
        std::ranges::find_if(_voices, [](const auto& entry) { return entry.second.IsExpendable(); });
    if (oldest != _voices.end()) _voices.erase(oldest);
  }

  std::shared_ptr<Output> _output;
  std::map<Voice, DeviceVoice> _voices;
  std::map<const AudioClip*, Voice> _startedThisStep;
  std::uint64_t _voicesStarted = 0;
};

/// The system's sound libraries print a page of complaints about every device they try and do not find.
class MutedErrorStream {
 public:
  // `_original` is initialised before this body runs, so it still refers to the real stream. The
  // whole process is muted while the object lives.
  MutedErrorStream() {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
  ~MutedErrorStream() {
    dup2(_original, STDERR_FILENO);
    close(_original);
  }

 private:
  int _original = dup(STDERR_FILENO);
};

std::shared_ptr<Output> OpenOutput() {
  // Lasts until this function returns, so the warning in `OpenSoundDevice` comes after the stream
  // is restored.
  const MutedErrorStream muted;
  auto output = std::make_shared<Output>();
  output->device = alcOpenDevice(nullptr);
  if (!output->device) return nullptr;
  // Pairs of name and value, ended by a 0: the output limiter on, HRTF off.
  constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  output->context = alcCreateContext(output->device, kAttributes);
  // On failure `output` is let go, and its destructor closes whatever had been opened.
  return output->context && alcMakeContextCurrent(output->context) ? output : nullptr;
}

}  // namespace

std::shared_ptr<Mixer> OpenSoundDevice() {
  if (auto output = OpenOutput()) return std::make_shared<DeviceMixer>(std::move(output));
  Log::Warning("there is no sound device; playing silently");
  return std::make_shared<SilentMixer>();
}

}  // namespace vorne
