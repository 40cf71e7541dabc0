/*
 * Owns the SDL window with its OpenGL ES context and translates SDL's events into input reports
 * and device state. pumpEvents() drains the event queue through Native::handle(), then refreshes
 * the screen size and lets Hardware do its turn. present() shows the finished picture. Positions
 * are converted to pixels from the lower left on the way in. What is reported here becomes visible
 * to the game at the next input::beginFrame().
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/device/device.h"
#include "platform/device/hardware.h"
#include "platform/device/input.h"
#include "platform/render/texture.h"
#include "platform/store/prefs.h"

namespace tamrin {
namespace {

using Phase = Touch::Phase;

constexpr glm::ivec2 kWindowSize{1280, 720};
constexpr glm::ivec2 kSmallestWindow{640, 360};
// Real fingers are numbered from 1, so they do not collide with the mouse.
constexpr int kMouseFinger = 0;

/// By place on the keyboard, so that the keys stay put in a Russian layout.
constexpr std::pair<SDL_Scancode, Key> kKeyMap[] = {
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_W, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_S, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_A, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_D, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Handbrake},
    {SDL_SCANCODE_LSHIFT, Key::Nitro},
    {SDL_SCANCODE_RSHIFT, Key::Nitro},
    {SDL_SCANCODE_E, Key::GearUp},
    {SDL_SCANCODE_Q, Key::GearDown},
    {SDL_SCANCODE_C, Key::Camera},
    {SDL_SCANCODE_L, Key::Lights},
    {SDL_SCANCODE_H, Key::Horn},
    {SDL_SCANCODE_I, Key::Ignition},
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Confirm},
    {SDL_SCANCODE_KP_ENTER, Key::Confirm},
};

// Call it right after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

struct Video {
    Video() {
        // The hints are set ahead of SDL_Init. Without this first one SDL would also send mouse
        // events for touches, and a finger would be reported twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // SDL turns the screen saver off by default; here that waits until the game asks for it in
        // pumpEvents().
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
        // Left to itself, SDL falls back on a driver whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the environment is a deliberate choice and is accepted, even an
        // invisible one.
        if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))
            throw std::runtime_error("there is no display to open a window on");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

void setIcon(SDL_Window* window, Bitmap icon) {
    // The surface borrows the pixels, so `icon` must outlive it. SDL keeps its own copy of the
    // icon, and the surface can be freed straight away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// The order of the members matters. They are destroyed from the last to the first, so the
// hardware, the context and the window are gone before Video calls SDL_Quit, and Hardware opens
// its devices after SDL_Init.
struct Window::Native {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    Hardware hardware;
    // Physical keys now held, by scancode, because several of them can stand for one Key.
    std::array<bool, SDL_NUM_SCANCODES> down{};
    // Neither 0 nor 1, so the first present() sets the interval.
    int swapInterval = -1;

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(Phase phase, int x, int y) const;
};

void Window::Native::handleMouse(Phase phase, int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // Mouse positions are in window points from the top, which can differ from pixels on a dense
    // display. In a 1280x720 window with 2560x1440 pixels, (320, 180) is the share (0.25, 0.75)
    // and becomes (640, 1080).
    const Vec2 share = Vec2{x, points.y - y} / Vec2{points};
    input::reportTouch(kMouseFinger, phase, share * device::screenSize());
}

void Window::Native::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Scancode code = event.keysym.scancode;
    const bool pressed = event.state == SDL_PRESSED;
    // Alt+Enter switches full screen and returns before the key is noted, so it does not also
    // confirm something in the game.
    if (pressed && code == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT)) {
        // The desktop mode set below contains the SDL_WINDOW_FULLSCREEN bit, so this test
        // recognises it.
        const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    down[code] = pressed;
    const auto* bound = std::ranges::find(kKeyMap, code, &std::pair<SDL_Scancode, Key>::first);
    if (bound == std::end(kKeyMap)) return;
    // An action stays held while one of its keys is down: letting go of W with the up arrow still
    // pressed reports Key::Up as held.
    input::reportKey(bound->second, std::ranges::any_of(kKeyMap, [&](const auto& twin) {
                         return twin.second == bound->second && down[twin.first];
                     }));
}

void Window::Native::handle(const SDL_Event& event) {
    const auto finger = [&](Phase phase) {
        // SDL gives finger positions as shares of the window from the top left, so y is turned
        // over.
        const Vec2 share{event.tfinger.x, 1 - event.tfinger.y};
        // The mask cuts SDL's 64-bit finger id to 24 bits so that it fits an int, and the 1 keeps
        // clear of the mouse.
        const int id = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
        // A first touch is the proof that there is a touch screen; nothing here takes it back.
        device::state().touchScreen = true;
        input::reportTouch(id, phase, share * device::screenSize());
    };
    switch (event.type) {
        case SDL_QUIT: return device::quit();  // also SIGINT and SIGTERM
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_FINGERDOWN: return finger(Phase::Began);
        case SDL_FINGERMOTION: return finger(Phase::Moved);
        case SDL_FINGERUP: return finger(Phase::Ended);
        // Sent whether or not a button is down; input ignores moves of a finger that has not
        // begun.
        case SDL_MOUSEMOTION: return handleMouse(Phase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.button.state == SDL_PRESSED ? Phase::Began : Phase::Ended,
                               event.button.x, event.button.y);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            [[fallthrough]];
        case SDL_APP_WILLENTERBACKGROUND:
            // Forgets the physical keys along with the reported ones. A key still marked here
            // would keep its action held when a twin is released.
            down = {};
            input::reportAllReleased();
            // Preferences are flushed now, as the game may not get another turn once it is in the
            // background.
            return prefs::flush();
        default: return;
    }
}

Window::Window(const std::string& title, const Bitmap& icon) : native_(std::make_unique<Native>()) {
    // The attributes must be set before the window and the context are created, as they choose the
    // format of both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Preset to the wanted size, which stands if the display gives no bounds. A usable area of
    // 1024x600 shrinks the window to that.
    SDL_Rect usable{0, 0, kWindowSize.x, kWindowSize.y};
    SDL_GetDisplayUsableBounds(0, &usable);
    native_->window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::min(kWindowSize.x, usable.w), std::min(kWindowSize.y, usable.h),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Window* window = native_->window.get();
    if (window) native_->context.reset(SDL_GL_CreateContext(window));
    // Catches a failed window too, since the context is then not even tried. Throwing here
    // releases what native_ already holds.
    if (!native_->context) fail("OpenGL ES 3.0 is needed, and this display does not offer it");
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    setIcon(window, icon);
    // SDL may start with text input on; the game reads keys by their place and has no use for it.
    SDL_StopTextInput();
}

// Defined here, where Native is complete, as deleting it requires.
Window::~Window() = default;

void Window::pumpEvents() {
    device::State& state = device::state();
    // With a real window, openUrl() goes to the browser instead of noting the address.
    state.reachesOut = true;
    for (SDL_Event event; SDL_PollEvent(&event);) native_->handle(event);

    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(native_->window.get(), &pixels.x, &pixels.y);
    // Read after the events, so that a resize among them counts. At least one pixel either way, so
    // that dividing by the size works even for a window without an area.
    state.screenSize = glm::max(pixels, 1);
    if (state.screenAwake && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    native_->hardware.update();
}

void Window::present(bool verticalSync) {
    const int interval = verticalSync ? 1 : 0;
    // The interval is passed to SDL only when it differs from the last one asked for, not at each
    // frame.
    if (std::exchange(native_->swapInterval, interval) != interval)
        SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(native_->window.get());
}

bool Window::minimised() const {
    return SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED;
}

}  // namespace tamrin
