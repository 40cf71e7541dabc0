/*
 * Encodes interleaved stereo samples as Ogg Vorbis and writes them to disk. The encoder sends its
 * headers on construction, takes samples in chunks and needs one empty chunk to close the stream.
 * Output goes to a temporary name first and gets its real name once everything is written.
 */
#include "bake/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <stdexcept>

#include "content/sound/synth/filter.h"

namespace tamrin::bake {
namespace {

constexpr float kQuality = 0.3f;  // about 110 kbit/s

class Encoder {
public:
    explicit Encoder(std::ostream& output) : file(output) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, synth::kRate, kQuality) != 0)
            throw std::runtime_error("cannot start the Vorbis encoder");
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing puts the headers on pages of their own, as Vorbis requires audio to begin on a
        // fresh page.
        writePages(ogg_stream_flush);
    }

    // The C structures own memory and point to one another, so a copy would be cleared twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    /// No samples end the stream.
    void encode(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size() / 2);
        float** sides = vorbis_analysis_buffer(&state, frames);
        for (size_t i = 0; i < samples.size(); ++i) sides[i % 2][i / 2] = samples[i];
        // Writing 0 frames tells the encoder that the stream has ended, which is how the empty
        // chunk works.
        vorbis_analysis_wrote(&state, frames);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
            // Lets out full pages only, until the end of the stream releases the rest.
            writePages(ogg_stream_pageout);
        }
    }

private:
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& file;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

void writeOgg(const Stereo& sound, const std::filesystem::path& path) {
    // An even number, so a left and right pair is never split: 20000 samples go out as 8192, 8192
    // and 3616.
    constexpr size_t kChunk = 8192;
    const std::filesystem::path unfinished = path.string() + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    Encoder encoder(file);
    for (size_t at = 0; at < sound.size(); at += kChunk)
        encoder.encode(std::span(sound).subspan(at, std::min(kChunk, sound.size() - at)));
    encoder.encode({});
    // Closing first pushes buffered data out, so a full disk shows up in the check below and the
    // rename is not reached.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + unfinished.string());
    std::filesystem::rename(unfinished, path);
}

}  // namespace tamrin::bake
