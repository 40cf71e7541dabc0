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

/// Where a display stands at the top of the HUD: alone in the middle, or as one of a pair, which
/// keeps clear of the buttons at the top right on the narrowest screen.
enum class TopPlace { Alone, Left, Right };

struct Readout {
    Object& root;
    Image& icon;  ///< the disc behind it, which is white until a rule flashes it
    Text& value;
};

/// An icon and a value on glass.
Readout readout(Object& hud, TopPlace place, std::string iconName);
/// The running combo of a drift under the top displays, beside the sign of a crash.
Readout comboLine(Object& hud);
/// A hidden call to action under the top displays; `line` 0 or 1.
Object& prompt(Object& hud, std::string iconName, Words words, Color color, int line = 0);
/// The line that names the keys, on a device without a touch screen.
void addKeyLine(Object& parent, kit::Slot slot);
/// Gold, silver and bronze, with the chosen level's limits.
void addLimitRows(Object& parent, kit::Slot slot, Mode mode);

}  // namespace tamrin
