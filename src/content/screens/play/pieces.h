#pragma once

// Small parts that several play screens use.

#include "content/screens/kit/kit.h"
#include "data/ladders.h"

namespace tamrin {

/// Calls a function each time its object appears: for a panel that shows the state of that moment.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void()> call) : call_(std::move(call)) {}
    void onEnable() override { call_(); }

private:
    std::function<void()> call_;
};

/// One of the displays side by side at the top of the HUD, `centre` units right of its middle.
kit::Slot topDisplay(float centre, float width);

struct Readout {
    Object& root;
    Image& icon;  ///< the disc behind it, which is white until a rule flashes it
    Text& value;
};

/// An icon and a value on glass.
Readout readout(Object& hud, kit::Slot slot, std::string iconName);
/// A hidden call to action under the top displays; `line` 0 or 1.
Object& prompt(Object& hud, std::string iconName, Words words, Color color, int line = 0);
/// The line that names the keys, on a device without a touch screen.
void addKeyLine(Object& parent, kit::Slot slot);
/// Gold, silver and bronze, with the chosen level's limits.
void addLimitRows(Object& parent, kit::Slot slot, Mode mode);

}  // namespace tamrin
