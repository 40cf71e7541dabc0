#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tamrin::device {

/// Pixels.
Vec2 screenSize();
bool hasTouchScreen();
bool online();
/// Opens an http or https address in the browser, and refuses any other.
void openUrl(const std::string& url);
void keepScreenAwake();
/// The game ends, with its state saved, when the frame does.
void quit();

bool hasVibrator();
/// Off and on times in turn, in milliseconds, starting with off. It loops from the entry `repeat`
/// until it is cancelled, or plays once if that is -1.
void vibrate(const std::vector<long>& pattern, int repeat);
void cancelVibration();

/// The device as the window, or a tool in its place, keeps it up to date and serves it.
struct State {
    Vec2 screenSize{1280, 720};
    bool touchScreen = false;
    bool online = false;
    bool vibrator = true;
    bool screenAwake = false;
    bool quitRequested = false;
    /// Whether addresses are really opened. If not, links and streams are only noted below.
    bool reachesOut = false;
    std::vector<std::string> requestedUrls;
    std::vector<long> vibration;  ///< the pattern last asked for; empty once cancelled
    int vibrationRepeat = -1;
    double vibrationStart = 0;  ///< real time
};

State& state();

}  // namespace tamrin::device
