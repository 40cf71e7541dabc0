/*
 * Plays a tone from real and fake servers on this machine and checks how long it plays, which
 * titles arrive and when the stream ends. Tests with the InternetRadio fixture tune the player to
 * a local URL, then alternate engine frames with short real sleeps so that the network can keep
 * up, while callbacks record the outcome. The RadioStream and Icy tests drive fetching and
 * metadata parsing without a player. The programs lame, icecast2 and openssl have to be installed.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include <fstream>

#include "platform/device/device.h"
#include "platform/loopback_server.h"
#include "platform/online/radio_player.h"
#include "platform/online/radio_stream.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

using namespace std::chrono_literals;

// The blank line that ends the headers is left off so that a test can add headers of its own
// first.
const std::string kAudioHeader = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n";

/// Four seconds of a 440 Hz tone.
const std::string& toneMp3() {
    static const std::string encoded = [] {
        const ScratchFolder folder;
        const std::string raw = folder.path() / "tone.raw";
        std::vector<std::int16_t> samples(4 * 44100);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * 440 * i / 44100));
        // The temporary stream is closed at the end of the statement, so the samples are in the
        // file before lame opens it.
        std::ofstream(raw).write(reinterpret_cast<const char*>(samples.data()),
                                 std::ssize(samples) * 2);
        // At a constant 128 kbit/s one second takes 16000 bytes, which the tests use to turn byte
        // counts into playing time.
        return outputOf("lame --quiet -r -s 44.1 -m m -b 128 " + raw + " -");
    }();
    return encoded;
}

std::string noise(std::size_t length) {
    Random random;
    std::string bytes(length, 0);
    // The upper bound is left out, so no byte is 0xFF, the value that an MP3 frame header starts
    // with.
    for (char& byte : bytes) byte = static_cast<char>(random.integer(0, 255));
    return bytes;
}

class InternetRadio : public EngineTest {
protected:
    InternetRadio() : EngineTest(audio::Output::Loopback) {
        frames(1);
        device::state().reachesOut = true;
        Object& tuner = Object::create("radio");
        tuner.add<AudioListener>();
        player = tuner.add<RadioPlayer>();
        player->setEnabled(false);
        player->source = tuner.add<AudioSource>();
        player->onRecordChange = [this](const RadioRecord& record) {
            titles.push_back(record.title);
        };
        // Adds up the real time of the frames reported as playing and ignores the callback's own
        // argument.
        player->onPlayTime = [this](float) { played += realFrameTime(); };
        player->onPlaybackEnd = [this] { ended = true; };
    }

    void tune(const std::string& url) {
        ended = false;
        played = 0;
        player->setEnabled(false);
        player->stations = {{"Test", url}};
        player->setEnabled(true);
    }
    bool runUntil(const std::function<bool()>& condition) {
        // The sleeps alone add up to 24 s before it gives up. The condition is asked again on
        // return, so it has to bear being asked twice.
        for (int i = 0; i < 6000 && !condition(); ++i, std::this_thread::sleep_for(4ms)) frames(1);
        return condition();
    }
    /// Runs until the condition holds, asking it no more than once a frame.
    bool within(float seconds, const std::function<bool()>& condition) {
        for (auto end = std::chrono::steady_clock::now() + seconds * 1s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(4ms)) {
            // Returns at the first success without asking again. goLive and announce need that,
            // since each call opens a new connection.
            if (condition()) return true;
            frames(1);
        }
        return false;
    }

    Ref<RadioPlayer> player;
    std::vector<std::string> titles;
    float played = 0;
    bool ended = false;
};

TEST_F(InternetRadio, PlaysARealIcecastStreamAndShowsItsTitles) {
    const ScratchFolder folder;
    // The server switches to the user nobody and still has to write its logs here.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const std::string login = "Authorization: Basic c291cmNlOnRlc3Q=\r\n";  // source:test
    int port = 0;
    const auto connected = [&](Socket& socket) {
        socket.setPatience(2s);
        return socket.connectTo(port);
    };
    std::unique_ptr<ChildProcess> icecast;
    const auto startServer = [&] {
        // The temporary socket closes at the end of the statement, which frees the port for the
        // server to take. Each attempt picks a port anew.
        port = Socket{}.bindAnywhere();
        std::ofstream(folder.path() / "icecast.xml") << fmt::format(
            "<icecast><hostname>localhost</hostname><authentication><source-password>test</"
            "source-password></authentication>"
            "<limits><source-timeout>60</source-timeout></limits>"
            "<listen-socket><port>{0}</port><bind-address>127.0.0.1</bind-address></listen-socket>"
            "<paths><logdir>{1}</logdir><webroot>{1}</webroot><adminroot>/usr/share/icecast2/"
            "admin</adminroot></paths>"
            "<mount><mount-name>/live</mount-name><charset>UTF-8</charset></mount>"
            "<security><changeowner><user>nobody</user><group>nogroup</group></changeowner></"
            "security></icecast>",
            port, folder.path().string());
        icecast = std::make_unique<ChildProcess>(
            fmt::format("icecast2 -c {}/icecast.xml >/dev/null 2>&1", folder.path().string()));
        return within(5, [&] { return Socket{}.connectTo(port); });
    };
    std::unique_ptr<Socket> studio;
    const auto goLive = [&] {
        // Logs in as the source of /live. The audio is later written to this same connection, so
        // it has to outlive the broadcast thread.
        studio = std::make_unique<Socket>();
        return connected(*studio) &&
               studio->write("SOURCE /live HTTP/1.0\r\n" + login +
                             "Content-Type: audio/mpeg\r\n\r\n") &&
               studio->read().find("200") != std::string::npos;
    };
    std::string answer;
    const auto announce = [&](const std::string& song) {
        Socket admin;
        connected(admin);
        admin.write("GET /admin/metadata?mount=/live&mode=updinfo&song=" + song + " HTTP/1.0\r\n" +
                    login + "\r\n");
        answer = admin.read();
        return answer.find("200 OK") != std::string::npos;
    };

    // Now and then the server hangs as it starts, and then it is started again.
    const std::string& tone = toneMp3();
    std::jthread broadcast;
    bool ready = false;
    for (int attempt = 0; attempt < 4 && !ready; ++attempt) {
        // Assigning an empty jthread stops and joins the old one first; otherwise it could still
        // be writing to studio while goLive replaces it.
        broadcast = {};
        if (!startServer() || !within(5, goLive)) continue;
        broadcast = std::jthread{[&](std::stop_token stop) {
            // 2000 bytes every 25 ms is at most 80000 a second, five times the tone's own rate.
            // The offset wraps, so the tone repeats.
            for (std::size_t at = 0; !stop.stop_requested();
                 at += 2000, std::this_thread::sleep_for(25ms))
                studio->write(tone.substr(at % tone.size(), 2000));
        }};
        ready = within(3, [&] { return announce("Band+-+First"); });
    }
    ASSERT_TRUE(ready) << answer << std::ifstream(folder.path() / "error.log").rdbuf();
    tune(fmt::format("http://127.0.0.1:{}/live", port));
    ASSERT_TRUE(runUntil([&] { return played > 1 && !titles.empty(); }))
        << "played " << played << " s, titles " << titles.size() << ", ended " << ended << "\n"
        << std::ifstream(folder.path() / "error.log").rdbuf();
    announce("%D0%AF");
    ASSERT_TRUE(runUntil([&] { return titles.size() > 1; }));
    EXPECT_EQ(titles, (std::vector<std::string>{"Band - First", "Я"}));
    EXPECT_GT(std::ranges::max(audio::takeLoopbackMix()), 0.2f);
}

TEST_F(InternetRadio, ABadStreamEndsCleanlyAfterWhateverAudioItHad) {
    const auto sends = [](std::string bytes) {
        return [bytes](Socket& client) { client.write(bytes); };
    };
    const auto redirect = [&](const std::string& to) {
        return sends("HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n");
    };
    const auto stalls = [](Socket& client) {
        // The read blocks until the player hangs up, which keeps the connection open without
        // sending any audio.
        client.write(kAudioHeader + "\r\n") && client.read().empty();
    };
    const auto floods = [](Socket& client) {
        for (client.write(kAudioHeader + "\r\n"); client.write(std::string(1 << 16, 'x'));)
            continue;
    };
    // About two seconds. The 404 and web page answers carry it too, so their 0 shows that they are
    // turned away for their status or type and not for want of audio.
    const std::string half = toneMp3().substr(0, toneMp3().size() / 2);
    const struct {
        const char* name;
        std::function<void(Socket&)> answer;
        float secondsOfAudio;
    } cases[] = {
        {"hangs up", sends(""), 0},
        {"not found", sends("HTTP/1.0 404 Not Found\r\n\r\n" + half), 0},
        {"stalls", stalls, 0},
        {"redirect loop", redirect("/"), 0},
        {"redirect to a file", redirect("file:///dev/zero"), 0},
        {"a web page", sends("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + half), 0},
        {"endless garbage", floods, 0},
        {"cut", sends(kAudioHeader + "\r\n" + half), 2},
        {"garbage between frames", sends(kAudioHeader + "\r\n" + half + noise(9000) + half), 4},
    };
    player->patience = 3;
    for (const auto& each : cases) {
        const LoopbackServer server{each.answer};
        tune(server.url());
        EXPECT_TRUE(runUntil([&] { return ended; })) << each.name;
        // The tolerance is 15% of the expected time: 2 s may be off by 0.3, while a case that
        // expects 0 must not play at all.
        EXPECT_NEAR(played, each.secondsOfAudio, each.secondsOfAudio * 0.15f) << each.name;
        // The server's destructor joins its thread, and answers such as stalls and floods return
        // only after the client's end is closed.
        player->setEnabled(false);
    }
    tune(fmt::format("http://127.0.0.1:{}/", Socket{}.bindAnywhere()));
    EXPECT_TRUE(runUntil([&] { return ended; })) << "nobody listens";
}

/// The tone with a metadata block after every `interval` bytes, announcing each title in turn.
std::string withTitles(std::size_t interval, const std::vector<std::string>& titles) {
    std::string stream;
    for (std::size_t at = 0, block = 0; at < toneMp3().size(); at += interval, ++block) {
        stream += toneMp3().substr(at, interval);
        std::string text = block < titles.size() ? "StreamTitle='" + titles[block] + "';" : "";
        // Blocks are padded with zeros to a multiple of 16, and the byte in front counts in
        // sixteens. 1000 letters with 15 characters around them make 1015, padded to 1024, so the
        // byte is 64. Empty text gives a lone zero byte.
        text.resize((text.size() + 15) / 16 * 16, '\0');
        stream += static_cast<char>(text.size() / 16) + text;
    }
    return stream;
}

TEST_F(InternetRadio, TitlesTooLongOrIllEncodedArePassedOverAndTheMusicPlaysOn) {
    constexpr std::size_t kInterval = 8000;  // bytes: half a second at 128 kbit/s
    const std::string stream = withTitles(
        kInterval, {std::string(1000, 'a'), "\xff\xfe", "Band - \xd0", "\x1b[2J", "Band - Good"});
    const LoopbackServer server{[&](Socket& client) {
        client.write(kAudioHeader + fmt::format("icy-metaint: {}\r\n\r\n", kInterval) + stream);
    }};
    tune(server.url());
    EXPECT_TRUE(runUntil([&] { return ended; }));
    EXPECT_NEAR(played, 4, 0.6f);
    EXPECT_EQ(titles, std::vector<std::string>{"Band - Good"});
}

TEST(RadioStream, AFastServerCannotFillTheMemory) {
    const LoopbackServer server{[tone = toneMp3()](Socket& client) {
        for (client.write(kAudioHeader + "\r\n"); client.write(tone);) continue;
    }};
    RadioStream stream;
    // Declared last and so destroyed first: it is stopped and joined while the stream and the
    // server it uses still exist.
    const std::jthread fetcher{[&](std::stop_token stop) { stream.fetch(server.url(), 60, stop); }};
    while (stream.bufferedSeconds() < 5 && !stream.ended()) std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(300ms);
    // The server goes on sending, so after the extra 300 ms the amount is still near 7 s only if
    // the stream holds back.
    EXPECT_NEAR(stream.bufferedSeconds(), 7, 2);
}

TEST(RadioStream, AServerWithAnUntrustedCertificateIsNotPlayed) {
    const ScratchFolder folder;
    // The file holds a whole response, headers included, because s_server with -HTTP sends it as
    // it is.
    std::ofstream(folder.path() / "live") << kAudioHeader << "\r\n" << toneMp3();
    const std::string inFolder = "env -C " + folder.path().string();
    outputOf(inFolder +
             " openssl req -x509 -newkey ed25519 -nodes -keyout key -out cert -subj /CN=127.0.0.1");
    const int port = Socket{}.bindAnywhere();
    const ChildProcess server(fmt::format(
        "{} openssl s_server -quiet -HTTP -key key -cert cert -accept 127.0.0.1:{} 2>/dev/null",
        inFolder, port));
    bool listening = false;
    for (int i = 0; i < 1000 && !listening; ++i, std::this_thread::sleep_for(10ms))
        listening = Socket{}.connectTo(port);
    ASSERT_TRUE(listening);
    RadioStream stream;
    stream.fetch(fmt::format("https://127.0.0.1:{}/live", port), 10, {});
    EXPECT_FALSE(stream.take());
    // The same server is reached once its certificate goes unchecked, so the certificate alone
    // kept the stream out.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> probe{curl_easy_init(),
                                                                    &curl_easy_cleanup};
    curl_easy_setopt(probe.get(), CURLOPT_URL,
                     fmt::format("https://127.0.0.1:{}/live", port).c_str());
    curl_easy_setopt(probe.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(probe.get(), CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(probe.get(), CURLOPT_TIMEOUT, 5L);
    // Returning fewer bytes than came would make curl fail the transfer. The plus turns the lambda
    // into a plain function pointer, which a variadic call needs.
    curl_easy_setopt(
        probe.get(), CURLOPT_WRITEFUNCTION,
        +[](char*, std::size_t, std::size_t count, void*) { return count; });
    EXPECT_EQ(curl_easy_perform(probe.get()), CURLE_OK);
}

TEST(Icy, BlocksAreFoundAcrossAnyCutAndBadTitlesPassedOver) {
    // The length is given because the text contains zeros: 4 bytes of audio, a length of 1, a
    // block of 16, 4 of audio, a length of 0 with no block, and 2 of audio make 28.
    const std::string stream = std::string{"abcd\1StreamTitle='';\0efgh\0ij", 28};
    std::string audio, blocks;
    IcySplitter splitter{4};
    for (const char& byte : stream)
        splitter.feed(
            {&byte, 1}, [&](auto bytes) { audio += bytes; }, [&](auto block) { blocks += block; });
    EXPECT_EQ(audio, "abcdefghij");
    EXPECT_EQ(blocks.size(), 16u);

    // A title ends at a quote followed by a semicolon, so the apostrophe in It's stays.
    EXPECT_EQ(parseIcyBlock("StreamTitle='It's Утро';StreamUrl='';")->title, "It's Утро");
    // In turn: too long, bytes that never occur in UTF-8, a character cut short, a control
    // character, and an overlong form of a slash.
    for (const std::string& bad :
         {std::string(300, 'a'), std::string{"\xff\xfe"}, std::string{"\xd0"},
          std::string{"a\x1b[2J"}, std::string{"\xc0\xaf"}})
        EXPECT_FALSE(parseIcyBlock("StreamTitle='" + bad + "';"));
    EXPECT_FALSE(parseIcyBlock("StreamTitle='never closed"));
}

}  // namespace
}  // namespace tamrin
