/*
 * Synthesises each requested clip into an OpenAL buffer on a thread of its own. Finished clips
 * move from making_ to made_ as one batch, and the buffers belong to this object until it is
 * destroyed.
 */
#include "platform/audio/clip_buffers.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace tamrin::audio {
namespace {

unsigned makeBuffer(const ClipPtr& clip) {
    const std::vector<float> samples = clip->synthesise();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
    return buffer;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    // Buffers still being made have to be taken in first, or they would never be deleted.
    collect(/*wait=*/true);
    for (const auto& [clip, buffer] : made_) alDeleteBuffers(1, &buffer);
}

void ClipBuffers::request(const ClipPtr& clip) {
    // A clip without a synthesiser, such as a streamed one, is passed over.
    if (clip->synthesise && !made_.contains(clip) && !making_.contains(clip))
        making_[clip] = std::async(std::launch::async, makeBuffer, clip);
}

void ClipBuffers::collect(bool wait) {
    // A single unfinished clip holds back the whole batch.
    for (const auto& [clip, buffer] : making_)
        if (!wait && buffer.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    for (auto& [clip, buffer] : making_) made_[clip] = buffer.get();
    making_.clear();
}

std::optional<unsigned> ClipBuffers::find(const ClipPtr& clip) const {
    const auto found = made_.find(clip);
    return found == made_.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace tamrin::audio
