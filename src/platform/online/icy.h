#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tamrin {

struct RadioRecord {
    std::string title;   ///< as the station announces it, most often with the performer in it
    std::string artist;  ///< only where the station gives it apart

    bool operator==(const RadioRecord&) const = default;
};

/// The record that an ICY metadata block announces. One that is too long, or is not printable
/// UTF-8, is passed over.
std::optional<RadioRecord> parseIcyBlock(std::string_view block);

/// Separates a stream's audio from the metadata blocks that come at a fixed interval within it.
class IcySplitter {
public:
    using Sink = std::function<void(std::string_view)>;

    /// Bytes of audio between blocks; 0 for a stream without any.
    explicit IcySplitter(std::size_t interval = 0) : interval_(interval), audioLeft_(interval) {}

    void feed(std::string_view bytes, const Sink& audio, const Sink& block);

private:
    std::size_t interval_;
    std::size_t audioLeft_;
    std::size_t blockLeft_ = 0;
    std::string block_;
};

}  // namespace tamrin
