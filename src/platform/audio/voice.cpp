/*
 * Wraps one OpenAL source, which plays either a single shared buffer or a queue of pieces that it
 * owns. The pieces come from push() or are read ahead from a file. update() has to be called each
 * frame: it applies the gain, pitch and direction, refills the queue, and starts or resumes the
 * source.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/audio/audio.h"

namespace tamrin::audio {
namespace {

// A file is read 1.5 s ahead, to outlast a stall, but no frame decodes more than 0.2 s of it.
constexpr int kPieceFrames = AudioClip::kSampleRate / 10;
constexpr size_t kPiecesAhead = 15;
constexpr int kPiecesAFrame = 2;

}  // namespace

Voice::Voice() {
    alGenSources(1, &source_);
    // Positions count from the listener, matching the direction that update() is given.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    // Buffers cannot be deleted while a source holds them, so they are detached first.
    dropAllPieces();
    alDeleteSources(1, &source_);
}

int Voice::state() const {
    ALint value = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &value);
    return value;
}

void Voice::playBuffer(unsigned buffer, double fromSeconds) {
    streams_ = false;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before the source starts, the offset takes effect when update() plays it.
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
}

void Voice::playFile(const std::string& path, double fromSeconds) {
    file_.emplace(path);
    if (fromSeconds > 0) file_->seek(fromSeconds);
}

void Voice::push(std::span<const std::int16_t> stereo, int sampleRate) {
    // A queue holds one format, and a source that has run dry counts all it is given as played.
    if (std::exchange(sampleRate_, sampleRate) != sampleRate || state() == AL_STOPPED)
        dropAllPieces();
    const int frames = static_cast<int>(stereo.size() / 2);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(sizeof(std::int16_t) * 2 * frames);
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), bytes, sampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    pieces_.push_back({buffer, static_cast<double>(frames) / sampleRate});
}

double Voice::pushedSecondsLeft() {
    // A stopped source reports an offset of 0, which would make a used-up queue look full.
    if (state() == AL_STOPPED) return 0;
    float played = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &played);
    // The offset counts from the start of the queue, played pieces included: three pieces of 0.1 s
    // at offset 0.25 leave 0.05 s.
    double left = -played;
    for (const Piece& piece : pieces_) left += piece.seconds;
    return std::max(left, 0.0);
}

void Voice::dropPlayedPieces() {
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    // pieces_ is in queue order, so its front is the buffer that OpenAL hands back.
    for (; played > 0 && !pieces_.empty(); --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        pieces_.pop_front();
    }
}

void Voice::dropAllPieces() {
    // Rewinding allows the buffers to be detached and returns the source to its initial state,
    // from which update() will start it again.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const Piece& piece : pieces_) alDeleteBuffers(1, &piece.buffer);
    pieces_.clear();
}

void Voice::readAhead(bool loop) {
    for (int i = 0; i < kPiecesAFrame && pieces_.size() < kPiecesAhead; ++i) {
        std::vector<std::int16_t> samples = file_->read(kPieceFrames);
        // At the end a loop goes back to the start. If that yields nothing either, the read gives
        // up until the next frame.
        if (samples.empty() && loop) {
            file_->seek(0);
            samples = file_->read(kPieceFrames);
        }
        if (samples.empty()) return;
        push(samples, AudioClip::kSampleRate);
    }
}

void Voice::update(float gain, float pitch, Vec3 direction, bool loop) {
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    alSource3f(source_, AL_POSITION, direction.x, direction.y, -direction.z);  // it looks along -z
    if (streams_) {
        // Played pieces go first, to make room for reading ahead.
        dropPlayedPieces();
        if (file_) readAhead(loop);
        // Playing an empty queue would stop the source at once.
        if (pieces_.empty()) return;
    } else {
        alSourcei(source_, AL_LOOPING, loop);
    }
    // A stopped source is left alone, so a clip that has ended does not start over. A stream that
    // ran dry was rewound by push() and starts again here.
    if (const int now = state(); now == AL_INITIAL || now == AL_PAUSED) alSourcePlay(source_);
}

void Voice::pause() { alSourcePause(source_); }

void Voice::mute() { alSourcef(source_, AL_GAIN, 0); }

}  // namespace tamrin::audio
