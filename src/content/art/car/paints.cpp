#include "content/art/car/paints.h"

#include <array>

#include "content/art/car/exterior.h"
#include "content/art/car/liveries.h"
#include "content/art/kit/noise.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

constexpr int kSkinPixels = 1024;
constexpr int kRed = 9;
static_assert(std::size(livery::kDesigns) == kLiveryCount);

constexpr std::array<Color, kPaintCount> kPaints{
    rgb(0xf1efe8),  // white
    rgb(0x232529),  // black
    rgb(0x3aa5e8),  // blue
    rgb(0x1c3c96),  // dark blue
    rgb(0x1b5e3a),  // dark green
    rgb(0x6d35b0),  // violet
    rgb(0x5fbf3a),  // green
    rgb(0xf47a1c),  // orange
    rgb(0xf57fb8),  // pink
    rgb(0xcf1f26),  // red
    rgb(0xf8cb24),  // yellow
};

/// A film that is thickest at the sills and thins out towards `height`.
void paintFilm(SkinPainter& view, Color color, float height, float roughness) {
    const bool top = view.view == SkinView::Top;
    view.pixels([&](Vec2 point, Color) {
        const float low = top ? 0.22f : 1 - (point.y - tamrinShape().sillY) / height;
        const float cover = low + (fbm(point * Vec2(5, 9), 4, 3) - 0.5f) * roughness;
        return color.withAlpha(color.a * glm::smoothstep(0.15f, 0.85f, cover));
    });
}

void paintSplashes(SkinPainter& view) {
    Random random(7);
    const bool top = view.view == SkinView::Top;
    for (int i = 0; i < (top ? 160 : 700); ++i) {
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

Color carPaintColor(int index) { return kPaints.at(index); }

TexturePtr carPaint(int index) {
    static const auto textures = [] {
        std::vector<TexturePtr> all;
        for (const Color color : kPaints)
            all.push_back(
                skinTexture(tamrinShape(), kSkinPixels, [color](Skin& skin) { skin.base(color); }));
        all.push_back(all[kRed]);
        return all;
    }();
    return index >= 0 && index < textures.size() ? textures[index] : nullptr;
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
