/*
 * Turns short lists of settings into particle systems and lights on an object. A particle effect
 * fills a recipe and hands it to one function, which adds the component and copies the fields
 * over, so blending, lighting and looping are decided in one place. Effects that must rise make an
 * upright child first, and the tree showers also book the end of their object. Wheel clouds,
 * splashes and sparks come back at rest, and the caller sets them going through the returned
 * reference.
 */
#include "content/art/effects/effects.h"

#include <algorithm>
#include <optional>

#include "content/art/effects/sprites.h"

namespace tamrin::effects {
namespace {

/// What tells one effect from another; the fields are ParticleSystem's.
struct Recipe {
    // The recipes below name their fields, and C++ wants such names in the order of declaration,
    // so moving a field here breaks them.
    TexturePtr (*sprite)() = puffSprite;
    Color from{};
    std::optional<Color> to{};  ///< `from`, faded out, if there is none
    float rate = 0;
    int burst = 0;
    float lifetime = 1;
    float speed = 1;
    float size = 1;
    float growth = 1;
    float spread = 15;
    Vec3 box{0};
    float gravity = 0;
    float drag = 0;
    float carried = 0;
    float stretch = 0;
    bool glows = false;
};

ParticleSystem& emitter(Object& object, const Recipe& recipe) {
    auto& system = object.add<ParticleSystem>();
    system.texture = recipe.sprite();
    // A glowing sprite adds to what is behind it and acts as its own light, so shading is off; the
    // others are blended over the scene and lit.
    system.blend = recipe.glows ? Blend::Additive : Blend::Alpha;
    system.lit = !recipe.glows;
    system.startColor = recipe.from;
    // Without a second colour the hue stays the same to the end and just the alpha runs out.
    system.endColor = recipe.to.value_or(recipe.from.withAlpha(0));
    system.rate = recipe.rate;
    system.burst = recipe.burst;
    // A burst is over once thrown; a recipe without one streams on at its rate.
    system.looping = recipe.burst == 0;
    system.lifetime = recipe.lifetime;
    system.startSpeed = recipe.speed;
    system.startSize = recipe.size;
    system.growth = recipe.growth;
    system.spread = recipe.spread;
    system.emitterSize = recipe.box;
    system.gravity = recipe.gravity;
    system.drag = recipe.drag;
    system.carried = recipe.carried;
    system.stretch = recipe.stretch;
    return system;
}

/// A child that points straight up, as its parent now stands.
Object& upwards(Object& parent, const char* name) {
    Object& child = parent.addChild(name);
    child.setRotation(euler(-90, 0, 0));
    return child;
}

/// Each puff is a screenful of blending to a software renderer when it passes the camera, so a
/// wheel throws few of them, each a little denser than its colour says.
ParticleSystem& wheelCloud(Object& wheel, Color color, float lifetime, float growth) {
    constexpr float kPuffsPerSecond = 14, kDensityMakeUp = 1.2f;
    // Asphalt smoke of 0.55 becomes 0.66. The cap matters from about 0.83 up, where the product
    // would pass full cover.
    color.a = std::min(color.a * kDensityMakeUp, 1.f);
    ParticleSystem& cloud = emitter(wheel, {.from = color,
                                            .rate = kPuffsPerSecond,
                                            .lifetime = lifetime,
                                            .speed = 0.8f,
                                            .size = 0.55f,
                                            .growth = growth,
                                            .spread = 180,
                                            .gravity = -0.9f,
                                            .drag = 2.2f,
                                            .carried = 0.45f});
    cloud.emitting = false;
    return cloud;
}

// The flag keeps the system from starting when it is shown, and `stop` leaves it at rest now, so
// it waits for the caller to play it.
ParticleSystem& waiting(ParticleSystem& system) {
    system.playsWhenShown = false;
    system.stop();
    return system;
}

// `recipe` is a copy, so spread and box are set here whatever the caller gave. `object` itself is
// destroyed at the end, not just the crown, so it has to be one made for the shower.
void treeShower(Object& object, Recipe recipe) {
    constexpr float kCrownHeight = 4.5f;  // metres above the blow
    Object& crown = upwards(object, "Shower");
    crown.setPosition(object.position() + kUp * kCrownHeight);
    recipe.spread = 180;
    // In the crown's own axes, whose z points up: 4 by 4 across and 2.5 from top to bottom.
    recipe.box = {4, 4, 2.5f};
    emitter(crown, recipe);
    // The particles start in one burst, so a little more than one lifetime is enough: 3.9 seconds
    // for leaves, 2.86 for snow.
    destroyAfter(object, recipe.lifetime * 1.3f);
}

}  // namespace

// The five wheel clouds differ in colour, lifetime and growth alone. This one lasts longest and
// swells most; grass and ice share the shortest life, 0.7 seconds.
ParticleSystem& asphaltSmoke(Object& wheel) {
    return wheelCloud(wheel, rgb(0xe9e9ec, 0.55f), 1.4f, 4.6f);
}
ParticleSystem& sandDust(Object& wheel) { return wheelCloud(wheel, rgb(0xc4a878, 0.34f), 1.1f, 4); }
ParticleSystem& grassDust(Object& wheel) {
    return wheelCloud(wheel, rgb(0x8d8a58, 0.28f), 0.7f, 2.8f);
}
ParticleSystem& snowSpray(Object& wheel) {
    return wheelCloud(wheel, rgb(0xffffff, 0.55f), 0.9f, 3.4f);
}
ParticleSystem& iceSpray(Object& wheel) {
    return wheelCloud(wheel, rgb(0xeaf5ff, 0.4f), 0.7f, 2.8f);
}

ParticleSystem& exhaust(Object& pipe) {
    ParticleSystem& fumes = emitter(pipe, {.from = rgb(0xc8ccd2, 0.3f),
                                           .rate = 5,
                                           .lifetime = 0.9f,
                                           .size = 3,
                                           .growth = 4.5f,
                                           .spread = 10,
                                           .gravity = -0.8f,
                                           .drag = 3.5f});
    // Sizes are counted in units of 0.035 here, so the start size of 3 is about 0.1 metres and one
    // of 5 would be 0.175.
    fumes.sizeUnit = 0.035f;
    return fumes;
}

ParticleSystem& nitroFlame(Object& pipe) {
    // 520 a second, living 0.1 seconds, are about 52 at a time. At speed 7 they get some 0.7
    // metres from the pipe, close enough together to look like one tongue.
    return emitter(pipe, {.sprite = spotSprite,
                          .from = rgb(0x2a6cff, 0.7f),
                          .to = rgb(0xff5a08, 0.5f),
                          .rate = 520,
                          .lifetime = 0.1f,
                          .speed = 7,
                          .size = 0.24f,
                          .growth = 0.6f,
                          .spread = 3,
                          .carried = 1,
                          .glows = true});
}

ParticleSystem& waterSplash(Object& object) {
    // A stream, not a burst: once played it goes on until it is stopped, with about 27 sprites in
    // the air.
    return waiting(emitter(object, {.sprite = spatterSprite,
                                    .from = rgb(0xe4f2f8, 0.9f),
                                    .rate = 36,
                                    .lifetime = 0.75f,
                                    .speed = 4,
                                    .size = 0.5f,
                                    .growth = 3,
                                    .spread = 30,
                                    .gravity = 9,
                                    .drag = 1,
                                    .carried = 0.7f}));
}

ParticleSystem& dirtSplash(Object& object) {
    // Ends at an alpha of 0.3, not at nothing, so the clods can be seen until their time is up.
    return waiting(emitter(object, {.sprite = spatterSprite,
                                    .from = rgb(0x4a3420),
                                    .to = rgb(0x5a422a, 0.3f),
                                    .rate = 28,
                                    .lifetime = 0.65f,
                                    .speed = 3.6f,
                                    .size = 0.35f,
                                    .growth = 2.4f,
                                    .spread = 24,
                                    .gravity = 9.8f,
                                    .drag = 0.6f,
                                    .carried = 0.6f}));
}

ParticleSystem& sparks(Object& object) {
    // `burst` makes this end by itself, and a spread of 85 degrees opens it to nearly a half
    // sphere.
    return waiting(emitter(object, {.sprite = spotSprite,
                                    .from = rgb(0xfff0b0),
                                    .to = rgb(0xff6010, 0.2f),
                                    .burst = 36,
                                    .lifetime = 0.5f,
                                    .speed = 6,
                                    .size = 0.05f,
                                    .spread = 85,
                                    .gravity = 9.8f,
                                    .drag = 1,
                                    .stretch = 0.04f,
                                    .glows = true}));
}

void lightEngineSmoke(Object& bonnet) {
    // About half as much hangs in the air as with the heavy smoke: 12 a second for 1.2 seconds is
    // some 14 puffs, against 18 for 1.6 seconds, some 29.
    emitter(upwards(bonnet, "Steam"), {.from = rgb(0xdcdee2, 0.4f),
                                       .rate = 12,
                                       .lifetime = 1.2f,
                                       .speed = 0.9f,
                                       .size = 0.3f,
                                       .growth = 3.6f,
                                       .box = {0.4f, 0.3f, 0},
                                       .gravity = -1,
                                       .drag = 1.4f,
                                       .carried = 0.8f});
}

void heavyEngineSmoke(Object& bonnet) {
    emitter(upwards(bonnet, "Smoke"), {.from = rgb(0x2a2a2c, 0.65f),
                                       .to = rgb(0x55555a, 0),
                                       .rate = 18,
                                       .lifetime = 1.6f,
                                       .speed = 1.3f,
                                       .size = 0.4f,
                                       .growth = 4,
                                       .box = {0.5f, 0.3f, 0},
                                       .gravity = -1.4f,
                                       .drag = 1.4f,
                                       .carried = 0.8f});
}

void chimneySmoke(Object& chimney) {
    Object& plume = upwards(chimney, "Smoke");
    // Replaces the upright turn that `upwards` gave: 72 degrees of pitch leaves the plume 18 off
    // the vertical.
    plume.setRotation(euler(-72, 60, 0));  // leans with the wind
    emitter(plume, {.from = rgb(0xe2e2e4, 0.5f),
                    .rate = 2.5f,
                    .lifetime = 6,
                    .speed = 1.3f,
                    .size = 0.7f,
                    .growth = 5.5f,
                    .spread = 9});
}

void fire(Object& object, float size) {
    // Lifetime and speed are both multiplied by this, so the flames' height, roughly their
    // product, grows with `size` itself: 0.66 metres at size 1. At size 8 the pace is 2.83, and
    // 1.7 seconds at 3.1 give 5.3 metres.
    const float pace = std::sqrt(size);  // big flames are slower for their size
    const Vec3 hearth{size * 0.6f, size * 0.6f, 0};
    Object& smoke = upwards(object, "Smoke");
    smoke.setPosition(object.position() + kUp * (size * 0.7f));
    emitter(smoke, {.from = rgb(0x2c2826, 0.6f),
                    .to = rgb(0x707074, 0),
                    .rate = 5,
                    .lifetime = 2.4f * pace,
                    .speed = 1.2f * pace,
                    .size = size * 0.6f,
                    .growth = 3,
                    .spread = 10,
                    .box = hearth * 0.6f});

    const Recipe flames{.from = rgb(0xffa626, 0.95f),
                        .to = rgb(0xd42a06, 0),
                        .rate = 34,
                        .lifetime = 0.6f * pace,
                        .speed = 1.1f * pace,
                        .size = size * 0.7f,
                        .growth = 0.55f,
                        .spread = 8,
                        .box = hearth,
                        .gravity = -2};
    // The body of the flames covers what is behind it, so that they show against snow and sky; only
    // the core glows.
    emitter(upwards(object, "Flames"), flames).lit = false;
    // Keeps the flames' box, pace and final red, at 17 a second and 0.49 of `size`. `glows` gets
    // it unlit and additive from `emitter`, while the flames need `lit` cleared by hand.
    Recipe core = flames;
    core.from = rgb(0xffd870, 0.8f);
    core.rate /= 2;
    core.size *= 0.7f;
    core.glows = true;
    emitter(upwards(object, "Core"), core);

    Light& glow =
        flare(object.addChild("Glow", kUp * (size * 0.5f)), rgb(0xff9440, 0.3f), size * 2.5f);
    // `flare` leaves the range at 0, which lights nothing, so the fire sets its own afterwards:
    // 7.5 metres at size 1, 25 at size 8.
    glow.range = 5 + size * 2.5f;
}

void fallingLeaves(Object& object) {
    treeShower(object, {.sprite = leafSprite,
                        .from = rgb(0x5f9a34),
                        .to = rgb(0x8aa63c, 0.6f),
                        .burst = 70,
                        .lifetime = 3,
                        .speed = 1.6f,
                        .size = 0.22f,
                        .gravity = 3,
                        .drag = 1.5f});
}

void fallingSnow(Object& object) {
    // `from` is left out, so the snow takes the default `Color` and fades out in it.
    treeShower(object, {.sprite = spatterSprite,
                        .burst = 50,
                        .lifetime = 2.2f,
                        .speed = 1,
                        .size = 0.7f,
                        .growth = 2.2f,
                        .gravity = 5,
                        .drag = 1.5f});
}

Light& flare(Object& lamp, Color color, float size) {
    auto& halo = lamp.add<Light>(Light::Kind::Point);
    halo.color = color;
    halo.range = 0;
    halo.glowSize = size;
    return halo;
}

Light& headlightBeam(Object& object) {
    auto& beam = object.add<Light>(Light::Kind::Spot);
    beam.color = rgb(0xfff2d8);
    beam.intensity = 5;
    beam.range = 60;
    beam.spotAngle = 62;
    return beam;
}

}  // namespace tamrin::effects
