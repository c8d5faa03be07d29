#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct OggVorbis_File;

namespace vorne {

/// Turns an Ogg Vorbis file in memory into interleaved 16-bit samples.
class OggDecoder {
 public:
  /// `file` must outlive the decoder. Throws unless it is a mono or stereo Vorbis stream.
  explicit OggDecoder(std::string_view file);
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  size_t TotalFrames() const { return _totalFrames; }

  /// The next `frames` frames, or fewer at the end. With `loop`, the end runs on into the beginning.
  std::vector<std::int16_t> Read(size_t frames, bool loop = false);

 private:
  static size_t ReadBytes(void* to, size_t size, size_t count, void* self);
  static int Seek(void* self, std::int64_t offset, int whence);
  static long Tell(void* self);

  std::string_view _file;
  size_t _position = 0;
  std::unique_ptr<OggVorbis_File> _vorbis;
  int _channels = 0;
  int _rate = 0;
  size_t _totalFrames = 0;
};

}  // namespace vorne
