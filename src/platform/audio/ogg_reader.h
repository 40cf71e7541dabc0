#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace tamrin::audio {

/// Reads a stereo Ogg Vorbis file at AudioClip::kSampleRate, piece by piece.
class OggReader {
public:
    /// A file that is missing, damaged or of another format is logged, and reads as empty.
    explicit OggReader(const std::string& path);

    void seek(double seconds);
    /// Up to that many frames of interleaved samples; none at the end.
    std::vector<std::int16_t> read(int frames);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };
    std::unique_ptr<OggVorbis_File, Close> file_;
};

}  // namespace tamrin::audio
