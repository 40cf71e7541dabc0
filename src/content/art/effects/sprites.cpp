/*
 * Makes the particle sprites in white and greys, so that a particle's own colour can tint them.
 * Three are computed pixel by pixel from a function of position, and one is drawn with a painter.
 * Each is made at its first call and shared from then on.
 */
#include "content/art/effects/sprites.h"

#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"
#include "platform/core/random.h"

namespace tamrin::effects {
namespace {

/// `shade` gets a point in -1..1 each way.
TexturePtr shadedSprite(int size, Color (*shade)(Vec2)) {
    return makeTexture(
        [=] {
            Bitmap sprite{size, size};
            // Samples at pixel centres, which keeps the picture symmetric: at 32 pixels, x runs
            // from -0.969 to 0.969.
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    sprite.pixels.push_back(
                        toRgba8(shade((Vec2{x, y} + 0.5f) * (2.f / size) - 1.f)));
            return sprite;
        },
        Wrap::Clamp);
}

}  // namespace

TexturePtr puffSprite() {
    static const TexturePtr kSprite = shadedSprite(64, [](Vec2 at) {
        const float billow = fbm(at * 2.2f + 7.f, 4, 3);
        // Falls to zero at the rim, so the square of the sprite does not show.
        const float body = glm::smoothstep(0.f, 0.85f, 1 - glm::length(at));
        return kWhite.shaded(0.8f + 0.3f * billow).withAlpha(body * (billow * 2.2f - 0.25f));
    });
    return kSprite;
}

TexturePtr spotSprite() {
    static const TexturePtr kSprite = shadedSprite(32, [](Vec2 at) {
        return kWhite.withAlpha(glm::smoothstep(0.f, 0.7f, 1 - glm::length(at)));
    });
    return kSprite;
}

TexturePtr spatterSprite() {
    static const TexturePtr kSprite = paintTexture(64, 64, [](Painter& paint) {
        // The fixed seed gives the same spatter in each run.
        Random random(11);
        paint.glow({32, 32}, 28, kWhite.withAlpha(0.35f));
        for (int i = 0; i < 26; ++i)
            paint.circle(Vec2{32} + random.insideUnitCircle() * 26.f, random.real(0.8f, 2.6f),
                         kWhite.shaded(random.real(0.8f, 1)));
    });
    return kSprite;
}

TexturePtr leafSprite() {
    static const TexturePtr kSprite = shadedSprite(32, [](Vec2 at) {
        // 0.5 at the middle and 0 at both tips. The factor of 12 below softens the edge over
        // little more than a pixel.
        const float halfWidth = 0.5f * (1 - at.y * at.y);
        return kWhite.shaded(at.x > 0 ? 1 : 0.8f).withAlpha((halfWidth - std::abs(at.x)) * 12);
    });
    return kSprite;
}

}  // namespace tamrin::effects
