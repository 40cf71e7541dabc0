#pragma once

#include <future>
#include <map>
#include <optional>

#include "platform/audio/audio.h"

namespace tamrin::audio {

/// The samples of the synthesised clips, made on other threads so that no frame waits for them.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ~ClipBuffers();

    /// Sets about making the clip, unless that has been done.
    void request(const ClipPtr& clip);
    /// Takes in the requested clips once all are made, so that loops which were started together,
    /// like an engine's, stay in step.
    void collect(bool wait);
    std::optional<unsigned> find(const ClipPtr& clip) const;

private:
    std::map<ClipPtr, std::future<unsigned>> making_;
    std::map<ClipPtr, unsigned> made_;
};

}  // namespace tamrin::audio
