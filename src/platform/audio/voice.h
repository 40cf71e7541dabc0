#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "platform/audio/ogg_reader.h"
#include "platform/core/math.h"

namespace tamrin::audio {

/// One channel of the sound library's mixer. It plays a buffer, a file, or what is pushed into it.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    // These two take effect at the next update().
    void playBuffer(unsigned buffer, double fromSeconds);
    void playFile(const std::string& path, double fromSeconds);

    void push(std::span<const std::int16_t> stereo, int sampleRate);
    double pushedSecondsLeft();

    /// `direction` is in the listener's frame.
    void update(float gain, float pitch, Vec3 direction, bool loop);
    void pause();
    /// Fades out within a few milliseconds, where a stop would click.
    void mute();

private:
    struct Piece {
        unsigned buffer;
        double seconds;
    };

    int state() const;
    void dropPlayedPieces();
    void dropAllPieces();
    void readAhead(bool loop);

    unsigned source_ = 0;
    bool streams_ = true;
    std::deque<Piece> pieces_;
    int sampleRate_ = 0;  ///< of the pieces
    std::optional<OggReader> file_;
};

}  // namespace tamrin::audio
