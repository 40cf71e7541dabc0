/*
 * Downloads a station with curl, separates its metadata, decodes the MP3 and buffers the result
 * for the player. All of that runs inside fetch on the calling thread: curl's callbacks feed the
 * splitter, which feeds the decoder, whose chunks go to put. The mutex guards the chunk queue, its
 * length in seconds and the end flag, which are all that the two threads share. A full buffer
 * blocks put, and with it the download, until take makes room or a stop is requested.
 */
#include "platform/online/radio_stream.h"

#include <curl/curl.h>
#include <mpg123.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tamrin {
namespace {

using Clock = std::chrono::steady_clock;

// Checked before a chunk is added, so the buffer can exceed this by one chunk.
constexpr float kMostBuffered = 8;  // seconds
constexpr long kMostRedirects = 5;
constexpr int kPollMs = 50;
constexpr std::size_t kMostBytesWithoutAudio = 1 << 20;
constexpr const char* kProtocols = "http,https";

// The destroying function is part of the type, so the deleter holds no state. unique_ptr does not
// call it for a null handle.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

class Mp3Decoder {
public:
    Mp3Decoder() : handle_(mpg123_new(nullptr, nullptr)) {
        mpg123_param(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
        // A limit of -1 lets the decoder search on for the next frame header however much else
        // comes first, as when it joins a stream in mid-frame.
        mpg123_param(handle_.get(), MPG123_RESYNC_LIMIT, -1, 0);
        // Clears the accepted formats, so that the next call leaves just 16-bit stereo, at any
        // rate. Chunk::seconds relies on two channels, and a mono station is therefore delivered
        // as stereo as well.
        mpg123_format_none(handle_.get());
        mpg123_format2(handle_.get(), 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_open_feed(handle_.get());
    }

    void feed(std::string_view bytes) {
        mpg123_feed(handle_.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size());
    }

    /// Nothing once more bytes are needed; what cannot be decoded is passed over.
    std::optional<RadioStream::Chunk> nextFrame() {
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        // A new format arrives with no audio, so its rate is noted and the loop asks again.
        // Results other than these two, the need for more bytes among them, end the search.
        for (int result = MPG123_OK; bytes == 0;) {
            result = mpg123_decode_frame(handle_.get(), nullptr, &audio, &bytes);
            if (result == MPG123_NEW_FORMAT)
                mpg123_getformat(handle_.get(), &rate_, nullptr, nullptr);
            else if (result != MPG123_OK) return std::nullopt;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(audio);
        // Two bytes make a sample: 4608 bytes become 2304 values, or 1152 per channel, about 0.026
        // s at 44100 Hz.
        return RadioStream::Chunk{{samples, samples + bytes / 2}, static_cast<int>(rate_), {}};
    }

private:
    Owned<mpg123_handle, mpg123_delete> handle_;
    long rate_ = 0;
};

class Download {
public:
    Download(RadioStream& stream, std::stop_token stop) : stream_(stream), stop_(std::move(stop)) {}

    void run(const std::string& url, float patience) {
        // Asks the server to mix metadata into the audio. curl does not copy these lists, so they
        // have to live until the transfer is over.
        const Owned<curl_slist, curl_slist_free_all> headers{
            curl_slist_append(nullptr, "Icy-MetaData: 1")};
        // Some stations answer with this status line instead of an HTTP one; the alias makes curl
        // accept it.
        const Owned<curl_slist, curl_slist_free_all> aliases{
            curl_slist_append(nullptr, "ICY 200 OK")};
        const Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
        configure(url);
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl_.get(), CURLOPT_HTTP200ALIASES, aliases.get());
        curl_multi_add_handle(multi.get(), curl_.get());
        // Polling waits 50 ms at most, so a stop or too long a silence is noticed even when no
        // bytes arrive.
        for (int running = 1; running && !stop_.stop_requested() && silence() < patience;) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
            if (running) curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
        }
        // The handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi.get(), curl_.get());
    }

private:
    void configure(const std::string& url) {
        CURL* curl = curl_.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects get the same restriction, so a server cannot send the player on to another
        // kind of address.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tamrin");
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &deliver<&Download::takeHeader>);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &deliver<&Download::takeBody>);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    }

    /// A handler that returns false ends the transfer.
    template <bool (Download::*handler)(std::string_view)>
    static std::size_t deliver(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
        // curl takes a return value that differs from the byte count as an error and aborts.
        return (static_cast<Download*>(self)->*handler)({bytes, count}) ? count : 0;
    }

    bool takeHeader(std::string_view header) {
        std::string line{header};
        for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (line.starts_with("http/")) {  // each redirect starts a new response
            // Forgets the interval and content type of the response before, which need not hold
            // for the next. A response that names no type is taken for audio.
            splitter_ = IcySplitter{};
            isAudio_ = true;
        } else if (line.starts_with("icy-metaint:")) {
            // Without digits strtoul gives 0, which the splitter treats as a stream without
            // metadata.
            splitter_ = IcySplitter{std::strtoul(line.c_str() + line.find(':') + 1, nullptr, 10)};
        } else if (line.starts_with("content-type:")) {
            isAudio_ = std::ranges::any_of(
                std::array{"audio/mpeg", "audio/mp3", "octet-stream"},
                [&](const char* type) { return line.find(type) != std::string::npos; });
        }
        // Header bytes count towards the limit too, so endless headers also end the transfer.
        return withinBounds(header);
    }

    bool takeBody(std::string_view bytes) {
        if (!isAudio_) return false;
        splitter_.feed(
            bytes, [this](std::string_view audio) { decode(audio); },
            [this](std::string_view block) {
                if (auto record = parseIcyBlock(block)) announced_ = std::move(record);
            });
        return withinBounds(bytes);
    }

    void decode(std::string_view audio) {
        decoder_.feed(audio);
        while (auto chunk = decoder_.nextFrame()) {
            // The record goes with the first chunk decoded after its block and is then cleared, so
            // the chunks that follow carry none.
            chunk->record = std::exchange(announced_, {});
            stream_.put(std::move(*chunk), stop_);
            // Taken after put returns, so time spent waiting for room in the buffer does not count
            // as silence.
            lastAudio_ = Clock::now();
            bytesWithoutAudio_ = 0;
        }
    }

    bool withinBounds(std::string_view bytes) {
        bytesWithoutAudio_ += bytes.size();
        return bytesWithoutAudio_ < kMostBytesWithoutAudio && !stop_.stop_requested();
    }

    float silence() const {
        return std::chrono::duration<float>(Clock::now() - lastAudio_).count();
    }

    RadioStream& stream_;
    std::stop_token stop_;
    Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
    IcySplitter splitter_;
    Mp3Decoder decoder_;
    std::optional<RadioRecord> announced_;
    Clock::time_point lastAudio_ = Clock::now();
    std::size_t bytesWithoutAudio_ = 0;
    bool isAudio_ = true;
};

}  // namespace

void RadioStream::fetch(const std::string& url, float patience, std::stop_token stop) {
    // The Download is destroyed at the end of this statement, so its curl handles and decoder are
    // gone before the stream reports its end.
    Download{*this, std::move(stop)}.run(url, patience);
    const std::lock_guard lock{mutex_};
    ended_ = true;
}

void RadioStream::put(Chunk chunk, std::stop_token stop) {
    std::unique_lock lock{mutex_};
    // A stop request wakes this wait as well. If there is still no room then, the chunk is
    // dropped.
    if (!hasRoom_.wait(lock, std::move(stop), [this] { return buffered_ < kMostBuffered; })) return;
    // The length has to be read before the chunk is moved from.
    buffered_ += chunk.seconds();
    chunks_.push_back(std::move(chunk));
}

std::optional<RadioStream::Chunk> RadioStream::take() {
    const std::lock_guard lock{mutex_};
    if (chunks_.empty()) return std::nullopt;
    Chunk chunk = std::move(chunks_.front());
    chunks_.pop_front();
    // An empty queue resets the sum to exactly 0, which discards the rounding errors of repeated
    // adding and subtracting.
    buffered_ = chunks_.empty() ? 0 : buffered_ - chunk.seconds();
    hasRoom_.notify_one();
    return chunk;
}

float RadioStream::bufferedSeconds() const {
    const std::lock_guard lock{mutex_};
    return buffered_;
}

bool RadioStream::ended() const {
    const std::lock_guard lock{mutex_};
    return ended_;
}

}  // namespace tamrin
