// Turns touches and keys into pointer events.

#include <optional>

#include "platform/core/service.h"
#include "platform/ui/immediate.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"

namespace tamrin::ui {
namespace {

/// Where a finger is said to be when it loses its control, so that the release taps nothing.
const Vec2 kNowhere{-1e6f};

struct Finger {
    Pointer pointer;
    Ref<Control> control;
    Key key = Key::None;  ///< set if a key stands in for it
};

struct Fingers {
    std::vector<Finger> down;
};

std::vector<Finger>& fingers() { return sceneLocal<Fingers>().down; }

void send(const Finger& finger, void (Component::*event)(const Pointer&)) {
    if (finger.control)
        finger.control->object().notify([&](Component& each) { (each.*event)(finger.pointer); });
}

void press(const Finger& finger) {
    if (!finger.control || !finger.control->interactable) return;
    ++finger.control->fingers;
    fingers().push_back(finger);
    send(finger, &Component::onPointerDown);
}

/// Lifts the fingers for which `placeOf` gives a point.
template <class PlaceOf>
void lift(PlaceOf placeOf) {
    for (std::size_t i = 0; i < fingers().size();) {
        const std::optional<Vec2> place = placeOf(fingers()[i]);
        if (!place) {
            ++i;
            continue;
        }
        Finger finger = fingers()[i];
        fingers().erase(fingers().begin() + static_cast<long>(i));
        finger.pointer.position = *place;
        if (finger.control) --finger.control->fingers;
        send(finger, &Component::onPointerUp);
    }
}

void liftFromHidden() {
    lift([](const Finger& finger) -> std::optional<Vec2> {
        if (finger.control && onScreen(*finger.control)) return {};
        return kNowhere;
    });
}

void follow(const Touch& touch) {
    const auto isThis = [&](const Finger& finger) {
        return finger.key == Key::None && finger.pointer.id == touch.id;
    };
    if (touch.phase == Touch::Phase::Began) {
        if (!takeImmediateTouch(touch))
            press({{touch.id, touch.position}, controlAt(touch.position)});
    } else if (touch.phase == Touch::Phase::Ended) {
        takeImmediateTouch(touch);
        lift([&](const Finger& finger) {
            return isThis(finger) ? std::optional{touch.position} : std::nullopt;
        });
    } else if (touch.phase == Touch::Phase::Moved) {
        const auto finger = std::ranges::find_if(fingers(), isThis);
        if (finger == fingers().end()) return;
        finger->pointer.position = touch.position;
        send(Finger{*finger}, &Component::onPointerDrag);
    }
}

/// A key that is still held takes up a pedal that comes back into reach, but only a fresh press
/// works a button: otherwise one Enter would run through a chain of panels.
void pressWithKey(Key key) {
    const std::vector<Node> nodes = shownNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!node->control || node->control->key != key || !node->control->interactable) continue;
        const Vec2 middle = node->placement.bounds().centre();
        if (nodeAt(nodes, middle) != &*node) continue;
        if (input::keyPressed(key) || !dynamic_cast<Button*>(node->control))
            press({{-static_cast<int>(key) - 100, middle}, node->control, key});
        return;
    }
}

void followKeys() {
    lift([](const Finger& finger) {
        const bool released = finger.key != Key::None && !input::keyHeld(finger.key);
        return released ? std::optional{finger.pointer.position} : std::nullopt;
    });
    for (int code = 1; code < static_cast<int>(Key::Count); ++code) {
        const auto key = static_cast<Key>(code);
        if (input::keyHeld(key) &&
            std::ranges::find(fingers(), key, &Finger::key) == fingers().end())
            pressWithKey(key);
    }
}

}  // namespace

void dispatchInput() {
    forgetImmediateTap();
    liftFromHidden();
    for (const Touch& touch : std::vector(input::touches())) {
        follow(touch);
        // A tap may have hidden the control under another finger.
        if (touch.phase == Touch::Phase::Ended) liftFromHidden();
    }
    followKeys();
    forgetImmediateDrawing();
}

Control* controlAt(Vec2 screenPoint) {
    const std::vector<Node> nodes = shownNodes();
    const Node* node = nodeAt(nodes, screenPoint);
    return node ? node->control : nullptr;
}

}  // namespace tamrin::ui
