/*
 * Builds lamps whose look follows a single light. `addLamp` makes an object with a `Light` and a
 * child lens, and returns the light for the caller to drive. Late in each frame `LitLens` copies
 * the light's level to the lens, so nothing else has to switch it. `Flasher` works one level up,
 * by turning whole child objects on and off.
 */
#include "content/art/coachwork/lamps.h"

#include "content/art/kit/painter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

class LitLens : public Component {
public:
    LitLens(Light& light, MeshRenderer& lens) : light_(light), lens_(lens) {}

    void onLateFrame() override {
        // A light that is switched off counts as 0 whatever its intensity, and an intensity above
        // 1 shows as 1. At 0.5 the lens is half opaque; at 0.02 or less it isn't drawn.
        const float level = light_.enabled() ? clamp01(light_.intensity) : 0;
        lens_.setEnabled(level > 0.02f);
        lens_.material->color.a = level;
    }

private:
    Light& light_;
    MeshRenderer& lens_;
};

TexturePtr lensTexture() {
    static const TexturePtr texture = paintTexture(32, 32, [](Painter& p) {
        p.rect({1, 1}, {30, 30}, Brush::radial({16, 16}, 22, kWhite, kWhite.withAlpha(0.6f)), 4);
    });
    return texture;
}

}  // namespace

void Flasher::onLateFrame() {
    const auto& children = object().children();
    // With a period of 0.5 s and three children, 1.7 s gives 3 % 3 = 0, the first child again. The
    // object needs at least one child, because the count is the divisor.
    const auto turn = static_cast<std::size_t>(gameTime() / period_) % children.size();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->setActive(i == turn);
}

Light& addLamp(Object& parent, const LampPlaces::Lens& lens, float side, Vec3 facing, Color color,
               float haloSize) {
    constexpr float kHaloAhead = 0.06f;  // keeps the halo clear of its own housing
    // The lamp's origin sits 60 mm ahead of the housing, so the square is set back by 56 mm to lie
    // 4 mm in front of it. One unit square serves all lamps and is scaled to each lens.
    static const MeshPtr square =
        MeshBuilder().panel({0, 0, 0.004f - kHaloAhead}, Vec2(1), kForward).share();
    Object& lamp = parent.addChild("Lamp", lens.centre * Vec3(side, 1, 1) + facing * kHaloAhead,
                                   lookRotation(facing));
    auto& light = lamp.add<Light>();
    light.color = color;
    light.range = 0;
    light.glowSize = haloSize;

    Object& glass = lamp.addChild("Lens");
    glass.setLocalScale({lens.size, 1});
    // Each lamp needs a material of its own, since `LitLens` writes the alpha into it.
    auto& renderer = glass.add<MeshRenderer>(square, makeMaterial({.color = color,
                                                                   .mainTexture = lensTexture(),
                                                                   .blend = Blend::Alpha,
                                                                   .lit = false,
                                                                   .decalLayer = 1}));
    renderer.castsShadow = false;
    renderer.setEnabled(false);
    glass.add<LitLens>(light, renderer);
    return light;
}

}  // namespace tamrin
