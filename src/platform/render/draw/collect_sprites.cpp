/*
 * Adds quads that need no mesh of their own: lamp halos, the shade under objects, texts and
 * sprites, in that order. Halos share one material and contact shadows another, each made once on
 * first use, so their quads are gathered and ended together. Texts and sprites bring their own
 * texture and so end a batch after each quad. A quad is given by its centre and two half sides,
 * and addQuad() must come before the endQuads() that gives it its material.
 */
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/draw/collect.h"
#include "platform/render/draw/lettering.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

Bitmap paintHalo() {
    constexpr int kSize = 64;
    Bitmap halo{kSize, kSize};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float out = glm::length((Vec2{x, y} + 0.5f) * (2.f / kSize) - 1.f);
            const float wide = clamp01(1 - out);
            // A faint wide glow plus a sharp core. A quarter of the way out the glow still gives
            // 0.5 * 0.75 * 0.75 = 0.28 and the core exp(-2.5) = 0.08; at the rim both are
            // practically 0, so no square edge shows.
            halo.pixels.push_back(
                toRgba8(kWhite.withAlpha(0.5f * wide * wide + std::exp(-out * out * 40))));
        }
    }
    return halo;
}

/// The halo is brought towards the eye, out of the lamp's own housing, and shrunk to look the same.
void addHalo(DrawList& list, const View& view, Vec3 position, float size, Color color) {
    if (size <= 0 || color.a <= 0 || !view.sees(position, size)) return;
    const float distance = glm::distance(position, view.eye);
    // Moves the halo 0.35 of its size towards the eye: for 1 m at 10 m, `nearer` is 0.965. An eye
    // closer than that gives 0 and the halo shrinks to nothing.
    const float nearer = clamp01(1 - size * 0.35f / distance), half = size / 2 * nearer;
    // Lights carry through fog that hides what is round them.
    color.a *= clamp01(2.5f * (1 - distance / view.reach));
    list.addQuad(glm::mix(view.eye, position, nearer), view.right * half, view.up * half, color);
}

void collectHalos(DrawList& list, const View& view) {
    static const Material kHalo{.mainTexture = makeTexture(paintHalo, Wrap::Clamp),
                                .blend = Blend::Additive,
                                .lit = false,
                                .fogged = false,
                                .doubleSided = true};
    for (const LampField* field : onStage<LampField>())
        for (const LampField::Lamp& lamp : field->lamps)
            addHalo(list, view, lamp.position, lamp.glowSize, lamp.color);
    for (const Light* light : onStage<Light>()) {
        if (light->glowSize <= 0) continue;
        const Vec3 position = light->object().position();
        float strength = clamp01(light->intensity);
        // Twice the cosine, cut at 1: full strength up to 60 degrees off the beam, fading to none
        // at 90 and behind.
        if (light->kind == Light::Kind::Spot)
            strength *=
                clamp01(2 * glm::dot(light->object().forward(), unitOrZero(view.eye - position)));
        addHalo(list, view, position, light->glowSize,
                light->color.withAlpha(light->color.a * strength));
    }
    list.endQuads({.material = &kHalo});
}

Bitmap paintContactShadow() {
    constexpr int kSize = 32;
    Bitmap shadow{kSize, kSize};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 at = glm::abs((Vec2{x, y} + 0.5f) * (2.f / kSize) - 1.f);
            // Counts inwards from 0.97: full dark up to 0.47 of the half width and 0.67 of the
            // half length, then soft to almost nothing at the border.
            const Vec2 dark = glm::smoothstep(Vec2{0}, Vec2{0.5f, 0.3f}, 0.97f - at);
            shadow.pixels.push_back(toRgba8(kBlack.withAlpha(dark.x * dark.y)));
        }
    }
    return shadow;
}

/// What a probe for the ground must pass through.
const Object* ownerOf(const Object& part) {
    const RigidBody* body = part.getAbove<RigidBody>();
    return body ? &body->object() : &part;
}

void collectContactShadows(DrawList& list, const View& view) {
    static const Material kShade{.mainTexture = makeTexture(paintContactShadow, Wrap::Clamp),
                                 .blend = Blend::Alpha,
                                 .lit = false,
                                 .decalLayer = 8};
    // Metres.
    constexpr float kProbeHeight = 0.6f, kGoneAtHeight = 1.2f, kLift = 0.04f, kSoftEdge = 0.35f,
                    kFarthest = 90;
    for (const ContactShadow* shadow : onStage<ContactShadow>()) {
        Object& body = shadow->object();
        if (glm::distance(body.position(), view.eye) > kFarthest ||
            !view.sees(body.position(), shadow->size.y))
            continue;
        // Starts 0.6 m above the object's position, so that ground slightly higher than that is
        // still found, and passes through the object's own body.
        const auto ground =
            physics::raycast({body.position() + kUp * kProbeHeight, -kUp},
                             kProbeHeight + kGoneAtHeight, physics::kAllLayers, ownerOf(body));
        if (!ground) continue;
        const Vec3 right = unitOrZero(glm::cross(ground->normal, body.forward()));
        const Vec2 half = shadow->size / 2.f + kSoftEdge;
        // With the position on the ground the probe measures 0.6 m and the strength is 0.6; lifted
        // by 0.6 m it is 0.3, and at 1.2 m 0.
        const float strength =
            0.6f * clamp01(1 - (ground->distance - kProbeHeight) / kGoneAtHeight);
        list.addQuad(ground->point + ground->normal * kLift, right * half.x,
                     glm::cross(right, ground->normal) * half.y, kWhite.withAlpha(strength));
    }
    list.endQuads({.material = &kShade});
}

void endSprite(DrawList& list, TexturePtr texture, Blend blend, bool fogged) {
    list.endQuads({.material = list.keep(Material{.mainTexture = std::move(texture),
                                                  .blend = blend,
                                                  .lit = false,
                                                  .fogged = fogged,
                                                  .doubleSided = true})});
}

void collectSprite(DrawList& list, const View& view, const SpriteRenderer& sprite) {
    const Mat4& pose = sprite.object().worldMatrix();
    Vec3 centre = pose[3], right = pose[0] / 2.f, up = pose[1] / 2.f;
    const bool wholeScreen = sprite.facing == SpriteRenderer::Facing::WholeScreen;
    if (wholeScreen) {
        // Just past the near plane, or it would be clipped away.
        const float ahead = mainCamera()->nearClip * 1.05f;
        // `ahead` is also the clip w at that depth, so dividing it by the clip shift of one metre
        // along the axis gives the distance to the screen's edge; 1.01 adds a little over. With a
        // 90 degree view and a near plane of 0.3 m, half the height is 0.318 m.
        const auto halfAlong = [&](Vec3 axis, int row) {
            return axis * (1.01f * ahead / (view.viewProjection * Vec4{axis, 0})[row]);
        };
        centre = view.eye + view.forward * ahead;
        right = halfAlong(view.right, 0);
        up = halfAlong(view.up, 1);
    } else if (!view.sees(centre, glm::length(right + up))) {
        return;
    } else if (sprite.facing == SpriteRenderer::Facing::Camera) {
        right = view.right * glm::length(right);
        up = view.up * glm::length(up);
    }
    list.addQuad(centre, right, up, sprite.color);
    endSprite(list, sprite.texture, sprite.blend, !wholeScreen);
}

void collectText(DrawList& list, const View& view, const TextMesh& text) {
    const Object& object = text.object();
    // The radius grows with the number of characters, since the true width is known only once the
    // lettering is made.
    if (text.text.empty() || !view.sees(object.position(), text.height * text.text.size())) return;
    const Lettering& lettering = letteringOf(text.text);
    const float half = text.height * kLetteringHeight / 2;
    const Vec3 right = text.facesCamera ? view.right : object.right(),
               up = text.facesCamera ? view.up : object.up();
    list.addQuad(object.position(), right * (half * lettering.aspect), up * half, text.color);
    endSprite(list, lettering.texture, Blend::Alpha, true);
}

}  // namespace

void collectSprites(DrawList& list, const View& view) {
    collectHalos(list, view);
    collectContactShadows(list, view);
    for (const TextMesh* text : onStage<TextMesh>()) collectText(list, view, *text);
    for (const SpriteRenderer* sprite : onStage<SpriteRenderer>())
        if (sprite->color.a > 0) collectSprite(list, view, *sprite);
}

}  // namespace tamrin::render
