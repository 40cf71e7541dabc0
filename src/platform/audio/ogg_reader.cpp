/*
 * Decodes Ogg Vorbis through libvorbisfile into 16-bit stereo. An empty file_ stands for every
 * failure to open or seek, and read() then returns nothing.
 */
#include "platform/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace tamrin::audio {

void OggReader::Close::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

OggReader::OggReader(const std::string& path) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), opened.get()) == 0) {
        // Handed over only once opened, because Close calls ov_clear; before that a plain delete
        // is enough.
        file_.reset(opened.release());
        const vorbis_info& info = *ov_info(file_.get(), -1);
        if (info.channels != 2 || info.rate != AudioClip::kSampleRate) file_.reset();
    }
    if (!file_) logError("cannot play " + path);
}

void OggReader::seek(double seconds) {
    // A failed seek closes the file for good.
    if (file_ && ov_time_seek(file_.get(), seconds) != 0) file_.reset();
}

std::vector<std::int16_t> OggReader::read(int frames) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    int done = 0;
    // ov_read may deliver far less than asked, so it is called until the request is filled: 4410
    // frames need 8820 samples.
    while (file_ && done < std::ssize(samples)) {
        const long bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(&samples[done]),
                    (frames * 2 - done) * kSampleBytes, std::endian::native == std::endian::big,
                    kSampleBytes, /*sgned=*/1, nullptr);
        // Zero is the end and a negative value an error; what was decoded so far is still
        // returned.
        if (bytes <= 0) break;
        done += bytes / kSampleBytes;
    }
    samples.resize(done);
    return samples;
}

}  // namespace tamrin::audio
