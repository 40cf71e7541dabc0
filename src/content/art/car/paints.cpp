/*
 * Paints the skins a Tamrin can wear: one texture for each paint, one for each livery, and the
 * dust and mud layers that go over either. They are all laid out from `tamrinShape()`, so that
 * dirt falls on the same panels as the colour beneath. Each public function paints on its first
 * call and keeps the result in a static, so the first request for a single paint or livery pays
 * for the whole set.
 */
#include "content/art/car/paints.h"

#include "content/art/car/exterior.h"
#include "content/art/car/liveries.h"
#include "content/art/kit/noise.h"
#include "data/garage.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

constexpr int kSkinPixels = 1024;
static_assert(std::size(livery::kDesigns) == kLiveryCount);

/// A film that is thickest at the sills and thins out towards `height`.
void paintFilm(SkinPainter& view, Color color, float height, float roughness) {
    const bool top = view.view == SkinView::Top;
    view.pixels([&](Vec2 point, Color) {
        // Off the top view this is 1 at the sill and 0 at `height` above it, before the noise. The
        // top takes 0.22 throughout, which smoothstep turns into only 0.03 of the alpha, so it is
        // the noise that makes patches there.
        const float low = top ? 0.22f : 1 - (point.y - tamrinShape().sillY) / height;
        const float cover = low + (fbm(point * Vec2(5, 9), 4, 3) - 0.5f) * roughness;
        return color.withAlpha(color.a * glm::smoothstep(0.15f, 0.85f, cover));
    });
}

void paintSplashes(SkinPainter& view) {
    Random random(7);
    const bool top = view.view == SkinView::Top;
    for (int i = 0; i < (top ? 160 : 700); ++i) {
        // The product of two draws averages 0.25, which crowds the splashes near the sills: 0.3 +
        // 0.25 * 0.8 puts their mean height at 0.5.
        const float low = random.unit() * random.unit();
        const Vec2 centre(random.real(-2.1f, 2),
                          top ? random.real(-0.8f, 0.8f) : 0.3f + low * 0.8f);
        view.p.ellipse(centre, Vec2(1.8f, 1) * random.real(0.003f, 0.014f), kWhite.withAlpha(0.8f));
    }
}

TexturePtr layer(const Skin::Draw& draw) {
    return paintTexture(
        512, 512, [draw](Painter& painter) { Skin(painter, tamrinShape()).everywhere(draw); });
}

}  // namespace

TexturePtr carPaint(int index) {
    static const auto textures = [] {
        std::vector<TexturePtr> all;
        all.reserve(std::size(kPaints));
        for (const Swatch& paint : kPaints)
            all.push_back(skinTexture(tamrinShape(), kSkinPixels,
                                      [color = paint.color](Skin& skin) { skin.base(color); }));

        return all;
    }();
    const std::optional<PaintId> paint = paintOf(index);
    return paint ? textures[*paint] : nullptr;
}

TexturePtr carLivery(int number) {
    static const auto textures = [] {
        std::vector<TexturePtr> all;
        for (const livery::Design design : livery::kDesigns)
            all.push_back(skinTexture(tamrinShape(), kSkinPixels, design));
        return all;
    }();
    return number >= 1 && number <= textures.size() ? textures[number - 1] : nullptr;
}

TexturePtr carDustTexture() {
    static const TexturePtr texture =
        layer([](SkinPainter& view) { paintFilm(view, rgb(0xb09a74, 0.7f), 1.3f, 0.7f); });
    return texture;
}

TexturePtr carMudTexture() {
    static const TexturePtr texture = layer([](SkinPainter& view) {
        paintFilm(view, kWhite.withAlpha(0.85f), 0.55f, view.view == SkinView::Top ? 0.5f : 1.5f);
        paintSplashes(view);
    });
    return texture;
}

}  // namespace tamrin
