/*
 * Builds markers that show where to drive, by attaching meshes, sprites and a looping animation to
 * the caller's object. A hovering model is a child moved by a shared clip, with two light columns
 * around and above it. The clip finds that child by name, so the name in its track and the one in
 * `addHoveringModel` must stay the same.
 */
#include "content/art/scenery/beacons.h"

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "platform/render/animation.h"

namespace tamrin {

namespace {

constexpr float kHoverHeight = 1.5f;  // metres

AnimationClipPtr hovering() {
    static const AnimationClipPtr clip = [] {
        constexpr int kKeys = 12;
        constexpr float kSeconds = 3, kBob = 0.15f;
        AnimationClip::Track track{"model", {}};
        // Thirteen keys, 30 degrees apart. The last repeats the pose of the first, as both the
        // turn and the sine have come full circle, so the loop does not jump.
        for (int key = 0; key <= kKeys; ++key) {
            const float share = float(key) / kKeys;
            track.keys.push_back(
                {kSeconds * share, {0, 360 * share, 0}, kUp * kBob * std::sin(2 * kPi * share)});
        }
        return std::make_shared<const AnimationClip>(
            AnimationClip{"hover", kSeconds, true, {track}});
    }();
    return clip;
}

}  // namespace

MeshRenderer& addLightColumn(Object& object, float radius, float height, Color colour) {
    // Blended, not added: added light would not show on snow.
    static const MaterialPtr light =
        makeMaterial({.blend = Blend::Alpha, .lit = false, .doubleSided = true});
    MeshBuilder mesh;
    // The middle ring bends the fade: at 0.3 of the height the alpha factor is 0.7 x 0.7 = 0.49,
    // where blending straight from bottom to top would give 0.7.
    mesh.lathe({{radius, -0.5f}, {radius, height * 0.3f}, {radius, height}}, radius > 2 ? 28 : 10);
    mesh.edit([&](Vertex& v) {
        const float left = 1 - clamp01(v.position.y / height);
        v.color = toRgba8(colour.withAlpha(colour.a * left * left));
    });
    auto& renderer = object.add<MeshRenderer>(mesh.share(), light);
    renderer.castsShadow = false;
    return renderer;
}

void addFloatingSign(Object& object, float above, const FloatingSign& sign) {
    constexpr float kPixelsPerMetre = 64;
    const Vec2 size = sign.note.empty() ? Vec2{288, 112} : Vec2{416, 136};
    Object& plate = object.addChild("sign", kUp * above);
    plate.setLocalScale({size / kPixelsPerMetre, 1});
    // Captures copies, so the painting does not depend on the caller's `sign`. Without a note the
    // plate measures 288 / 64 = 4.5 by 1.75 metres.
    plate.add<SpriteRenderer>().texture = paintTexture(int(size.x), int(size.y), [=](Painter& p) {
        p.rect({4, 4}, size - 8.f, kWhite, 26).rect({10, 10}, size - 20.f, sign.colour, 20);
        p.text(sign.title, {size.x / 2, 54},
               {.size = 72, .face = Typeface::BlackItalic, .maxWidth = size.x - 56}, kWhite);
        p.text(sign.note, {size.x / 2, 104}, {.size = 32}, kWhite);
    });
}

void addHoveringModel(Object& object, Scenery model, Color light) {
    addHoveringModel(object, sceneryModel(model), light);
}

void addHoveringModel(Object& object, const SceneryModel& model, Color light) {
    addRenderers(object.addChild("model", kUp * kHoverHeight), model);
    object.add<Animator>().play(hovering());
    addLightColumn(object, 1.5f, 1.1f, light.withAlpha(0.7f));
    // A column starts 0.5 below its object, so this one, attached at 3, begins at 2.5.
    addLightColumn(object.addChild("ray", kUp * (2 * kHoverHeight)), 0.3f, 16,
                   light.withAlpha(0.5f));
}

}  // namespace tamrin
