#include "playtest/script.h"

#include <charconv>
#include <climits>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "playtest/command.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

float realArgument(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

struct Call {
    Workbench& bench;
    Arguments words;  ///< without the verb
    std::ostream& out;
};

void set(const Call& call) {
    if (call.words[1].find('.') == std::string::npos)
        prefs::setInt(call.words[0], numberArgument(call.words, 1, INT_MIN, INT_MAX));
    else prefs::setFloat(call.words[0], realArgument(call.words[1]));
}

/// A float always shows its decimal point, as `set` wants it.
std::string textOf(const Store::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    const std::string text = fmt::format("{}", std::get<float>(value));
    return text.find_first_of(".en") == std::string::npos ? text + ".0" : text;
}

void get(const Call& call) {
    const Store::Rows& rows = store().rows(Store::Table::Prefs);
    const auto row = rows.find(call.words[0]);
    call.out << fmt::format("key {}={}\n", call.words[0],
                            row == rows.end() ? "absent" : textOf(row->second));
}

void frames(const Call& call) {
    call.bench.runUntil([] { return device::state().quitRequested; },
                        numberArgument(call.words, 0, 0, INT_MAX));
}

void hold(const Call& call) {
    call.bench.hold(call.words[0]);
    call.bench.frames(1);
}

void release(const Call& call) {
    call.bench.release(call.words[0]);
    call.bench.frames(1);
}

void touch(const Call& call) {
    call.bench.touch({realArgument(call.words[0]), realArgument(call.words[1])});
}

void place(const Call& call) {
    const auto at = [&](int i) { return realArgument(call.words[i]); };
    call.bench.place({at(0), at(1), at(2)}, at(3));
}

void car(const Call& call) {
    const auto& controller = *call.bench.car().getAbove<VHCCarControllerV2>();
    const Object& body = controller.object();
    const Vec3 at = body.position();
    call.out << fmt::format(
        "car x={:.2f} y={:.2f} z={:.2f} heading={:.1f} kmh={:.1f} rpm={:.0f} gear={}\n", at.x, at.y,
        at.z, body.eulerAngles().y, controller.speed, controller.engineRPM,
        controller.reverseGear ? -1 : controller.currentGear + 1);
}

void screen(const Call& call) {
    call.out << fmt::format("scene index={}\n", sceneIndex());
    for (const ui::VisibleControl& seen : ui::visibleControls())
        call.out << "control " << seen.control->object().name << '\n';
    for (std::string text : ui::visibleTexts()) {
        std::ranges::replace(text, '\n', ' ');
        call.out << "text " << text << '\n';
    }
}

struct Verb {
    std::string_view name;
    std::size_t wordCount;
    void (*run)(const Call&);
};

constexpr Verb kVerbs[] = {
    {"set", 2, set},       {"get", 1, get},
    {"frames", 1, frames}, {"tap", 1, [](const Call& call) { call.bench.tap(call.words[0]); }},
    {"hold", 1, hold},     {"release", 1, release},
    {"touch", 2, touch},   {"back", 0, [](const Call& call) { call.bench.press(Key::Back); }},
    {"place", 4, place},   {"car", 0, car},
    {"screen", 0, screen}, {"shot", 1, [](const Call& call) { call.bench.shot(call.words[0]); }},
};

void runLine(Workbench& bench, const std::string& line, std::ostream& out) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::string name;
    if (!(stream >> name)) return;
    const Call call{bench, {std::istream_iterator<std::string>{stream}, {}}, out};
    const Verb* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs)) throw std::runtime_error("unknown command " + name);
    if (call.words.size() != verb->wordCount)
        throw std::runtime_error(fmt::format("{} takes {} values", name, verb->wordCount));

    const bool started = sceneIndex() >= 0;
    if (!started && name == "set") bench.skipFirstLaunch(false);
    else if (!started) bench.frames(1);
    verb->run(call);
}

}  // namespace

bool runScript(Workbench& bench, std::istream& script, std::ostream& out) {
    int number = 1;
    try {
        for (std::string line; std::getline(script, line); ++number) {
            runLine(bench, line, out);
            out.flush();
        }
        return true;
    } catch (const std::runtime_error& error) {
        out << fmt::format("error line={} {}\n", number, error.what());
        return false;
    }
}

}  // namespace tamrin
