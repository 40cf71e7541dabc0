/*
 * Renders depth from the sun's direction into a near map each frame and into a wide map over
 * several frames, then enters each texture and its placement in the lighting. Both paths collect
 * casters into the one shared list, so each clears it before filling it. The depth draws overwrite
 * the frame's uniform block and lighting textures, so the real lighting has to be handed to
 * Surfaces after this has run.
 */
#include "platform/render/draw/shadows.h"

#include "platform/render/draw/collect.h"
#include "platform/render/draw/quality.h"
#include "platform/render/draw/shaders.h"
#include "platform/render/draw/surfaces.h"
#include "platform/render/terrain.h"

namespace tamrin::render {
namespace {

// Metres.
constexpr float kMovingWidth = 38;
// Measured along a map axis, the map reaches from 5 m behind the eye (14 - 19) to 33 m ahead (14 +
// 19).
constexpr float kMovingAhead = 14;
constexpr float kSceneryWidth = 190;
constexpr float kSceneryAhead = 55;
constexpr float kSceneryStale = 12;  ///< off its best place by this much, a new map is begun
constexpr float kSceneryLost = 60;   ///< by this much, it is drawn at once

/// A whole number of texels from the world's origin, so that edges do not crawl as the map moves.
Vec3 snapped(Vec3 centre, Quat sun, float texel) {
    // Doubles, because a position far from the origin divided by a texel of a few centimetres (38
    // m / 1024) needs more digits than a float holds. The rounding is done along the sun's axes,
    // which are the map's own.
    const glm::dmat3 turn{glm::mat3_cast(sun)};
    const glm::dvec3 local = glm::inverse(turn) * glm::dvec3{centre};
    return turn * (glm::round(local / double{texel}) * double{texel});
}

// Gives the eye's place in the map, where 0.5 is the middle, and the scale from metres to map
// widths. The shader adds its eye-relative position to this. With the eye 14 m from the centre
// along x in the 38 m map, x is 14 / 38 + 0.5 = 0.87 or, on the other side, 0.13.
Vec4 placing(const View& view, Vec3 centre, Quat sun, float width) {
    const Vec3 eye = glm::conjugate(sun) * (view.eye - centre);
    return {eye / Vec3{width, width, 2 * kShadowDepth} + 0.5f, 1 / width};
}

}  // namespace

void Shadows::draw(const View& view, Lighting& lighting) {
    if (!lighting.sunRotation) return;
    drawMoving(view, lighting);
    if (quality().sceneryShadowSize > 0 && lighting.sunny()) drawScenery(view, lighting);
}

void Shadows::drawMoving(const View& view, Lighting& lighting) {
    const int size = quality().movingShadowSize;
    const Quat sun = *lighting.sunRotation;
    const Vec3 centre = snapped(view.eye + view.forward * kMovingAhead, sun, kMovingWidth / size);
    const View fromSun = View::parallel(
        centre, sun, {Vec2{-kMovingWidth / 2}, Vec2{kMovingWidth / 2}}, kShadowDepth);
    casters_.clear();
    collectMeshes(casters_, fromSun, view.eye, Purpose::Shadow);
    casters_.finish(fromSun);

    gl::sizedTarget(moving_, {size, size}, gl::RenderTarget::Kind::Shadow).bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces().drawDepth(casters_.all(), fromSun);
    lighting.movingShadow = moving_->texture();
    lighting.uniforms.movingShadow = placing(view, centre, sun, kMovingWidth);
}

void Shadows::drawScenery(const View& view, Lighting& lighting) {
    const int size = quality().sceneryShadowSize;
    const Quat sun = *lighting.sunRotation;
    const Vec3 centre = snapped(view.eye + view.forward * kSceneryAhead, sun, kSceneryWidth / size);
    // The added bool changes the signature when the terrain's trees are switched on or off, so
    // that the map is redrawn for that too.
    const std::size_t signature =
        scenerySignature() + (activeTerrain() && activeTerrain()->drawTreesAndFoliage);
    if (signature == 0) return;

    Map &shown = maps_[shownMap_], &spare = maps_[1 - shownMap_];
    const float drift = glm::distance(centre, shown.centre);
    // Lost means that the shown map cannot serve this frame: there is none yet, the sun has
    // turned, or the camera has jumped. That restarts the spare even if it was half drawn. A
    // smaller drift waits until a redraw in progress is done, so that its four quarters share one
    // centre and sun.
    const bool lost = !shown.target || shown.sun != sun || drift > kSceneryLost;
    if (lost || (!redrawing_ && (drift > kSceneryStale || shown.signature != signature))) {
        gl::sizedTarget(spare.target, {size, size}, gl::RenderTarget::Kind::Shadow);
        spare.centre = centre;
        spare.sun = sun;
        spare.signature = signature;
        spare.quartersDrawn = 0;
        redrawing_ = true;
    }
    if (redrawing_) {
        // One quarter in an ordinary frame, but all four at once when lost. The maps swap only
        // after the fourth, so a partly drawn map is not shown.
        do drawQuarter(spare);
        while (lost && spare.quartersDrawn < 4);
        redrawing_ = spare.quartersDrawn < 4;
        if (!redrawing_) shownMap_ = 1 - shownMap_;
    }
    const Map& latest = maps_[shownMap_];
    lighting.sceneryShadow = latest.target->texture();
    lighting.uniforms.sceneryShadow = placing(view, latest.centre, sun, kSceneryWidth);
}

void Shadows::drawQuarter(Map& map) {
    const glm::ivec2 quarter{map.quartersDrawn % 2, map.quartersDrawn / 2};
    // Quarter 0 spans -95 to 0 m on both axes and quarter 3 spans 0 to 95. The viewport below
    // selects the matching part of the texture.
    const Vec2 corner = (Vec2{quarter} - 1.f) * (kSceneryWidth / 2);
    const View fromSun =
        View::parallel(map.centre, map.sun, {corner, corner + kSceneryWidth / 2}, kShadowDepth);
    casters_.clear();
    collectBatches(casters_, fromSun, Purpose::Shadow);
    collectPlants(casters_, fromSun, Purpose::Shadow);
    casters_.finish(fromSun);

    map.target->bind();
    // glClear ignores the viewport and empties the whole map, so it runs before the first quarter
    // only; later it would wipe the quarters already drawn.
    if (map.quartersDrawn++ == 0) glClear(GL_DEPTH_BUFFER_BIT);
    const glm::ivec2 half = map.target->size() / 2;
    glViewport(quarter.x * half.x, quarter.y * half.y, half.x, half.y);
    surfaces().drawDepth(casters_.all(), fromSun);
}

}  // namespace tamrin::render
