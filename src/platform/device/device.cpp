/*
 * Game code asks for things here, and the answers and requests meet in one State service. The
 * window layer writes what it finds into that state, such as the screen size, and reads back what
 * was requested, such as quitting or a vibration. Most calls therefore just set or read a field,
 * and opening a link is the one that acts at once.
 */
#include "platform/device/device.h"

#include <SDL_misc.h>
#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/device/url.h"
#include "platform/scene/scene.h"

namespace tamrin {

std::optional<std::string> safeWebAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
    constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=";
    const auto hexAt = [&](std::size_t i) {
        return i < url.size() && std::isxdigit(static_cast<unsigned char>(url[i]));
    };
    std::string safe;
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // A percent sign stays only in front of two hex digits, so "%20" is kept while "50%"
        // becomes "50%25". Bytes from 128 up are encoded one by one, whatever the locale calls a
        // letter.
        const bool allowed = (c < 128 && std::isalnum(c)) ||
                             kPunctuation.find(url[i]) != std::string::npos ||
                             (c == '%' && hexAt(i + 1) && hexAt(i + 2));
        safe += allowed ? std::string(1, url[i]) : fmt::format("%{:02X}", c);
    }
    return safe;
}

namespace device {

State& state() { return service<State>(); }

Vec2 screenSize() { return state().screenSize; }
bool hasTouchScreen() { return state().touchScreen; }
bool online() { return state().online; }
void keepScreenAwake() { state().screenAwake = true; }
void quit() { state().quitRequested = true; }
bool hasVibrator() { return state().vibrator; }

void openUrl(const std::string& url) {
    const std::optional<std::string> safe = safeWebAddress(url);
    if (!safe) return logError("refused to open a link that is not http or https");
    // Without a real window the encoded address is noted instead, so that a tool can look at it.
    if (!state().reachesOut) state().requestedUrls.push_back(*safe);
    else if (SDL_OpenURL(safe->c_str()) != 0) logError("no browser could open " + *safe);
}

void vibrate(const std::vector<long>& pattern, int repeat) {
    state().vibration = pattern;
    state().vibrationRepeat = repeat;
    // The pattern is played by elapsed time, so a new start time makes it begin at its first
    // entry.
    state().vibrationStart = realTime();
}

void cancelVibration() { state().vibration.clear(); }

}  // namespace device
}  // namespace tamrin
