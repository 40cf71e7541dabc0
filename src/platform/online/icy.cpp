/*
 * Splits a radio stream into audio and metadata blocks, and reads the title and artist out of a
 * block. The splitter keeps its counters and the partial block between calls, so the network may
 * cut the bytes anywhere. Text from a block is length-checked and validated before it becomes a
 * record.
 */
#include "platform/online/icy.h"

#include <bit>
#include <utility>

namespace tamrin {
namespace {

constexpr std::size_t kLongestField = 200;  // bytes
constexpr std::size_t kBlockUnit = 16;      // a block's length byte counts these

bool isPrintableUtf8(std::string_view text) {
    // Indexed by the lead byte's count of leading ones, 0 being ASCII. Smaller code points are
    // control characters or overlong encodings; 0xa0 instead of 0x80 also shuts out the controls
    // up to 0x9f.
    constexpr char32_t kLeastOfLength[] = {0x20, 0, 0xa0, 0x800, 0x10000};
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const int ones = std::countl_one(lead);
        const std::size_t length = std::max(ones, 1);
        if (ones == 1 || ones > 4 || length > text.size()) return false;
        // Strips the length bits: 0xc3 0xa9 gives 3, then 3 << 6 | 0x29 = 0xe9.
        char32_t code = lead & (0x7f >> ones);
        for (const unsigned char next : text.substr(1, length - 1)) {
            if (std::countl_one(next) != 1) return false;
            code = code << 6 | (next & 0x3f);
        }
        const bool surrogate = code >= 0xd800 && code <= 0xdfff;
        if (code < kLeastOfLength[ones] || code == 0x7f || surrogate || code > 0x10ffff)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::optional<std::string> field(std::string_view block, const std::string& name) {
    const std::size_t at = block.find(name + "='");
    if (at == std::string_view::npos) return std::nullopt;
    block.remove_prefix(at + name.size() + 2);
    const std::size_t length = block.find("';");
    // Without a closing "';" the length is npos, which exceeds the limit, so an unterminated field
    // is refused too.
    if (length > kLongestField || !isPrintableUtf8(block.substr(0, length))) return std::nullopt;
    return std::string{block.substr(0, length)};
}

std::string_view take(std::string_view& bytes, std::size_t& wanted) {
    const std::string_view taken = bytes.substr(0, wanted);
    bytes.remove_prefix(taken.size());
    wanted -= taken.size();
    return taken;
}

}  // namespace

std::optional<RadioRecord> parseIcyBlock(std::string_view block) {
    const std::optional<std::string> title = field(block, "StreamTitle");
    if (!title) return std::nullopt;
    return RadioRecord{*title, field(block, "StreamArtist").value_or("")};
}

void IcySplitter::feed(std::string_view bytes, const Sink& audio, const Sink& block) {
    if (interval_ == 0) return audio(bytes);
    while (!bytes.empty()) {
        if (blockLeft_ > 0) {
            block_ += take(bytes, blockLeft_);
            if (blockLeft_ == 0) block(std::exchange(block_, {}));
        } else if (audioLeft_ > 0) {
            audio(take(bytes, audioLeft_));
        } else {
            // The byte is read as unsigned, so a block has at most 255 * 16 = 4080 bytes. A zero
            // length leads straight back to audio, without a call to the block sink.
            blockLeft_ = static_cast<unsigned char>(bytes[0]) * kBlockUnit;
            bytes.remove_prefix(1);
            audioLeft_ = interval_;
        }
    }
}

}  // namespace tamrin
