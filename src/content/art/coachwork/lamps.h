#pragma once

#include "content/art/coachwork/shell.h"
#include "platform/render/light.h"

namespace tamrin {

inline constexpr Color kHeadlampLight = rgb(0xfff1cf);
inline constexpr Color kBrakeLight = rgb(0xff2a1c);
inline constexpr Color kIndicatorLight = rgb(0xffa21f);

/// A child with a halo and a lens that shines as brightly as the halo does. It lights nothing else.
/// `side` is -1 for the left-hand twin of the lens.
Light& addLamp(Object& parent, const LampPlaces::Lens& lens, float side, Vec3 facing, Color color,
               float haloSize);

/// Shows its object's children in turn, each for `period` seconds. An empty child is a pause.
class Flasher : public Component {
public:
    explicit Flasher(float period) : period_(period) {}
    void onLateFrame() override;

private:
    float period_;
};

}  // namespace tamrin
