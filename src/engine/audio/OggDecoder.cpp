/*
 * Lets vorbisfile read from memory through callbacks that move a cursor over the view, and hands
 * out the decoded samples in blocks. The constructor opens the stream and fixes its channels, rate
 * and length; each Read then goes on from where the last one stopped. The callbacks get the
 * decoder's own address, so it must stay in place while the stream is open.
 */
#include "engine/audio/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace vorne {

OggDecoder::OggDecoder(std::string_view file) : _file(file), _vorbis(std::make_unique<OggVorbis_File>()) {
  if (ov_open_callbacks(this, _vorbis.get(), nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0)
    throw std::runtime_error("it is not an Ogg Vorbis file");
  const vorbis_info& info = *ov_info(_vorbis.get(), -1);
  _channels = info.channels;
  _rate = static_cast<int>(info.rate);
  const ogg_int64_t frames = ov_pcm_total(_vorbis.get(), -1);
  if (_channels > 2 || frames <= 0) {
    // A constructor that throws gets no destructor call, so the stream is closed here.
    ov_clear(_vorbis.get());
    throw std::runtime_error("it is empty or has more than two channels");
  }
  _totalFrames = static_cast<size_t>(frames);
}

OggDecoder::~OggDecoder() { ov_clear(_vorbis.get()); }

std::vector<std::int16_t> OggDecoder::Read(size_t frames, bool loop) {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  // Counted in samples, not frames: 100 stereo frames make 200 entries.
  std::vector<std::int16_t> samples(frames * static_cast<size_t>(_channels));
  size_t filled = 0;
  bool justRewound = false;
  while (filled < samples.size()) {
    const long bytes = ov_read(_vorbis.get(), reinterpret_cast<char*>(samples.data() + filled),
                               static_cast<int>(samples.size() - filled) * kSampleBytes,
                               std::endian::native == std::endian::big, kSampleBytes, /*signed=*/1, nullptr);
    // A hole is a gap in the data, not the end, so decoding carries on behind it.
    if (bytes == OV_HOLE) continue;
    if (bytes > 0)
      filled += static_cast<size_t>(bytes / kSampleBytes);
    else if (!loop || justRewound || ov_pcm_seek(_vorbis.get(), 0) != 0)
      break;
    // Remembers that this pass hit the end and rewound. If the next one yields nothing either,
    // Read gives up instead of rewinding forever.
    justRewound = bytes <= 0;
  }
  samples.resize(filled);
  return samples;
}

size_t OggDecoder::ReadBytes(void* to, size_t size, size_t count, void* self) {
  auto& decoder = *static_cast<OggDecoder*>(self);
  const size_t copied = decoder._file.copy(static_cast<char*>(to), size * count, decoder._position);
  decoder._position += copied;
  return copied / size;
}

int OggDecoder::Seek(void* self, std::int64_t offset, int whence) {
  auto& decoder = *static_cast<OggDecoder*>(self);
  const size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder._position : decoder._file.size();
  const std::int64_t target = static_cast<std::int64_t>(base) + offset;
  // The position just past the last byte is allowed, because vorbisfile seeks there to learn the
  // length.
  if (target < 0 || target > std::ssize(decoder._file)) return -1;
  decoder._position = static_cast<size_t>(target);
  return 0;
}

long OggDecoder::Tell(void* self) { return static_cast<long>(static_cast<OggDecoder*>(self)->_position); }

}  // namespace vorne
