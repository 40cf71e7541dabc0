#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include <climits>
#include <stdexcept>

#include "data/ladders.h"
#include "data/tags.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace tamrin {
namespace {

constexpr long kFramesPerOuting = 2500;
constexpr int kMostTriesToLeave = 150;
constexpr float kLowestGround = -30;  // metres
constexpr float kFarthestGround = 6000;
constexpr int kSwipingFinger = 1 << 30;

/// What a player who wants the main menu taps, most hopeful first: parts of control names.
constexpr const char* kWaysOut[] = {
    "MAINMENU_PHONE_YES", "MAINMENU_PHONE", "_NO", "CANCEL", "CLOSE", "BACK", "PAUSE"};
constexpr const char* kWaysIn[] = {"START_FREE_RIDE", "SELECT_PARKOVKA", "SELECT_RACING",
                                   "DRIFTING_MENU",   "DRAG_MENU",       "_RALLY_MENU"};

std::vector<std::string> reachableControls() {
    std::vector<std::string> names;
    for (const ui::VisibleControl& seen : ui::visibleControls())
        if (seen.control->interactable && ui::controlAt(seen.area.centre()) == seen.control)
            names.push_back(seen.control->object().name);
    return names;
}

const std::string* likeliestWayOut(const std::vector<std::string>& names) {
    for (const char* part : kWaysOut)
        for (const std::string& name : names)
            if (name.find(part) != std::string::npos) return &name;
    return nullptr;
}

}  // namespace

void writeWildSave(Random& random) {
    const Store::Value wild[] = {-1,     0,     1,      2,        3,       5,     12,
                                 27,     99,    100000, INT_MAX,  INT_MIN, -1.0f, 0.5f,
                                 250.0f, 3e38f, -3e38f, INFINITY, NAN};
    for (const IntKey& absent : {keys::WEATHERS, keys::BRELOK, keys::CARCAS, keys::WINTER_PAZL,
                                 keys::DRIFT_BESTSCORE, keys::PLAY_FIRST_TIME})
        absent.set(0);
    for (const FloatKey& absent :
         {keys::RALLY_REC, keys::RALLY_BESTMIN, keys::RALLY_BESTSEC, keys::RALLY_BESTMSEC})
        absent.set(0);
    for (const auto& [key, value] : store().rows(Store::Table::Prefs)) {
        // A wild launch flag would only have the migrations tidy the rest away.
        const bool launchFlag = key.starts_with("LAUNCH") || key.starts_with("PLAY_FIRST_RELEASE");
        if (!launchFlag && random.oneIn(2))
            store().set(Store::Table::Prefs, key, random.pick(wild));
    }
}

void Monkey::play(long frames) {
    run(1);
    while (played_ < frames) {
        for (const long end = std::min(frames, played_ + kFramesPerOuting); played_ < end;) act();
        findWayToMainMenu();
        if (!random_.oneIn(5)) setOff();
    }
}

void Monkey::run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i, ++played_) {
        if (!loggedErrors().empty()) throw std::runtime_error(loggedErrors().front());
        if (device::state().quitRequested) bench_.relaunch();
        bench_.frames(1, frameSeconds);
        scenes_.insert(sceneIndex());
    }
    checkCar();
}

void Monkey::act() {
    const int draw = random_.integer(0, 100);
    if (draw < 30) tapAnyControl();
    else if (draw < 45) swipe();
    else if (draw < 88) holdKeys();
    else if (draw < 90) bench_.press(Key::Back);
    else if (draw < 95) run(random_.integer(1, 6), random_.oneIn(2) ? random_.real(0, 5) : 0);
    else if (draw < 97) device::state().online = !device::online();
    else if (draw < 99) input::reportAllReleased();
    else resize();
    run(random_.integer(1, 8));
}

void Monkey::tapAnyControl() {
    const std::vector<std::string> names = reachableControls();
    if (!names.empty()) bench_.tap(random_.pick(names));
}

void Monkey::swipe() {
    const auto anywhere = [this] {
        return Vec2{random_.unit(), random_.unit()} * device::screenSize();
    };
    const int finger = kSwipingFinger + random_.integer(0, 3);
    const Vec2 from = anywhere(), to = random_.oneIn(2) ? from : anywhere();
    input::reportTouch(finger, Touch::Phase::Began, from);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        run(1);
        input::reportTouch(finger, Touch::Phase::Moved, glm::mix(from, to, share));
    }
    // Now and then the finger stays down through whatever comes next.
    if (!random_.oneIn(6)) input::reportTouch(finger, Touch::Phase::Ended, to);
}

void Monkey::holdKeys() {
    input::reportKey(Key::Up, !random_.oneIn(5));
    const auto key =
        static_cast<Key>(random_.integer(static_cast<int>(Key::Down), static_cast<int>(Key::Back)));
    const Key chosen = random_.oneIn(12) ? Key::Confirm : key;
    input::reportKey(chosen, true);
    run(sceneIndex() == kMenuScene ? 2 : random_.integer(2, 70));
    input::reportKey(chosen, false);
}

void Monkey::resize() {
    const Vec2 sizes[] = {{800, 480}, {640, 480}, {840, 360}, {360, 640}, {1, 1}, {853, 481}};
    const Vec2 usable = device::screenSize();
    device::state().screenSize = random_.pick(sizes);
    run(2);
    bench_.engine().draw();
    if (device::screenSize().x < 100) device::state().screenSize = usable;
}

void Monkey::checkCar() const {
    const Object* car = findTagged(kPlayerTag);
    if (!car) return;
    const Vec3 at = car->position();
    if (!(at.y > kLowestGround && glm::length(at) < kFarthestGround))
        throw std::runtime_error(
            fmt::format("the car is out of the world at {} {} {}", at.x, at.y, at.z));
}

void Monkey::findWayToMainMenu() {
    input::reportAllReleased();
    std::vector<std::string> names;
    for (int tries = 0; tries < kMostTriesToLeave; ++tries) {
        run(10);
        if (sceneIndex() == kMenuScene && bench_.reachable(kWaysIn[0])) return;
        names = reachableControls();
        const std::string* way = random_.oneIn(8) ? nullptr : likeliestWayOut(names);
        if (way) bench_.tap(*way);
        else if (!names.empty()) bench_.tap(random_.pick(names));
        else bench_.touch({0.5f, 0.5f});
    }
    throw std::runtime_error(fmt::format("no way to the main menu from scene {} by {}",
                                         sceneIndex(), fmt::join(names, " ")));
}

/// Left to chance alone, a monkey would seldom get out of the menu.
void Monkey::setOff() {
    bench_.tap(random_.pick(kWaysIn));
    for (int tries = 0; tries < 8 && sceneIndex() == kMenuScene; ++tries) {
        run(6);
        std::vector<std::string> names = reachableControls();
        std::erase_if(names, [](const std::string& name) { return likeliestWayOut({name}); });
        if (!names.empty()) bench_.tap(random_.pick(names));
    }
}

}  // namespace tamrin
