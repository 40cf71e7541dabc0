/*
 * Makes the Tamrin's tyre and rim meshes and paints what goes on the tyre. Both meshes are turned
 * profiles, written with y along the axle and +y towards the wheel's face, then laid on their side
 * by `alongAxle`. The textures are strips: x runs round the tyre and y from wall to wall with the
 * tread in the middle, so the coatings of mud, snow and dirt fade with their distance from y =
 * 0.5.
 */
#include "content/art/car/wheel.h"

#include <array>

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"

namespace tamrin {
namespace {

constexpr float kRimRadius = 0.195f;
constexpr float kFace = kTyreWidth / 2;
constexpr int kSpokes = 8;
constexpr float kTreadFrom = 0.27f, kTreadTo = 0.73f;  // the tread's share of the texture's height

/// Lathes turn about y; this lays y along the axle.
MeshBuilder::Scope alongAxle(MeshBuilder& mesh, float side) {
    // For side 1 the turn takes +y to +x, for side -1 to -x. A turn, unlike a mirroring scale,
    // leaves the triangles' winding alone. The caller must hold the scope for as long as it adds
    // geometry.
    return mesh.at(Vec3(0), {0, 0, -90 * side});
}

void paintRubber(Painter& p) {
    const Vec2 size = p.size();
    const float from = size.y * kTreadFrom, height = size.y * (kTreadTo - kTreadFrom);
    p.fill(rgb(0x26272a)).rect({0, from}, {size.x, height}, rgb(0x323335));
    // Shares of the tread's height, not of the texture's: on 128 pixels the middle groove is
    // centred on 34.6 + 29.4 = 64.
    for (const float share : {0.27f, 0.5f, 0.73f})
        p.rect({0, from + height * share - 1.5f}, {size.x, 3}, rgb(0x0c0c0d));
    constexpr int kTreads = 48;  // across the width
    // The extra line at the right edge completes the one at x = 0, which loses half its width to
    // the edge, so that the pattern meets itself round the tyre.
    for (int tread = 0; tread <= kTreads; ++tread) {
        const float x = size.x * float(tread) / kTreads;
        p.line({x, from - 3}, {x + 4, from + height * 0.27f}, rgb(0x101011), 3);
        p.line({x, from + height + 3}, {x + 4, from + height * 0.73f}, rgb(0x101011), 3);
    }
    p.rect({0, size.y * 0.05f}, {size.x, 1.5f}, rgb(0x3c3d40));
    for (const float x : {0.25f, 0.75f}) {
        const auto scope = p.scope();
        p.translate(size * Vec2(x, 0.14f)).scale({-0.9f, -1});
        p.text("TAMRIN RADIAL", Vec2(0), {.size = 15, .face = Typeface::BlackItalic},
               rgb(0xb4b4b0));
    }
}

/// Patches that cover the tread and thin out up the walls.
void paintCoating(Painter& p, Color coat, float cover) {
    Painter layer(p.width(), p.height());
    layer.pixels([&](Vec2 uv, Color) {
        // With a noise of 0.5 and a cover of 0.2 the sum is 0.7 at mid-tread, which gives the full
        // coat, and 0.4 at the strip's edges, which gives none.
        const float noise = fbm(uv * Vec2(32, 8), 3, 5, 32) + cover - std::abs(uv.y - 0.5f) * 0.6f;
        return Color{coat.r, coat.g, coat.b, coat.a * glm::smoothstep(0.42f, 0.6f, noise)};
    });
    p.image(layer.bitmap(), Vec2(0), p.size());
}

}  // namespace

Mesh tyreMesh(float side) {
    MeshBuilder mesh;
    const auto turned = alongAxle(mesh, side);
    mesh.lathe({{kRimRadius - 0.005f, -kFace + 0.012f},
                {0.262f, -kFace},
                {0.294f, -kFace + 0.02f},
                {0.301f, 0},
                {0.294f, kFace - 0.02f},
                {0.272f, kFace - 0.002f},
                {0.23f, kFace + 0.003f},
                {kRimRadius - 0.005f, kFace - 0.012f}},
               20);
    return mesh.build();
}

Mesh rimMesh(float side) {
    MeshBuilder mesh;
    const auto turned = alongAxle(mesh, side);
    mesh.lathe({{kRimRadius + 0.004f, kFace - 0.014f},
                {kRimRadius - 0.004f, kFace + 0.003f},
                {kRimRadius - 0.02f, kFace - 0.008f},
                {kRimRadius - 0.03f, kFace - 0.06f}},
               20);
    mesh.lathe({{0.07f, kFace - 0.04f},
                {0.06f, kFace - 0.006f},
                {0.032f, kFace - 0.004f},
                {0.026f, kFace + 0.012f},
                {0, kFace + 0.014f}},
               kSpokes);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const auto around = mesh.at(Vec3(0), {0, 360.0f * static_cast<float>(spoke) / kSpokes, 0});
        const auto section = [](float radius, float half, float y) {
            return std::vector<Vec3>{{-half - 0.007f, y - 0.03f, radius},
                                     {-half, y, radius},
                                     {half, y, radius},
                                     {half + 0.007f, y - 0.03f, radius}};
        };
        // Both ends of a spoke are buried, the outer one behind the rim's wall and the inner one
        // just under the hub, so the open sections don't show.
        mesh.sheet({section(kRimRadius - 0.014f, 0.019f, kFace - 0.018f),
                    section(0.05f, 0.014f, kFace - 0.006f)},
                   Shading::Flat);
    }
    // The dark colour comes last because it would carry over to geometry added after it. The first
    // disc is seen between the spokes; the second closes the back.
    mesh.color(rgb(0x1e1e1e))
        .disc({0, kFace - 0.055f, 0}, kRimRadius, {0, 1, 0}, 12)
        .disc({0, -kFace + 0.014f, 0}, kRimRadius + 0.008f, {0, -1, 0}, 12);
    return mesh.build();
}

TexturePtr tyreTexture(TyreState state) {
    const auto make = [](Color coat) {
        return paintTexture(512, 128, [coat](Painter& p) {
            paintRubber(p);
            if (coat.a > 0) paintCoating(p, coat, 0.2f);
        });
    };
    // In the order of `TyreState`, whose value is the index. The first coat's alpha of 0 leaves
    // the rubber bare.
    static const std::array textures{make({0, 0, 0, 0}), make({0.33f, 0.23f, 0.13f, 0.9f}),
                                     make({0.9f, 0.93f, 0.97f, 0.8f})};
    return textures[static_cast<std::size_t>(state)];
}

TexturePtr treadDirtTexture() {
    static const TexturePtr texture = paintTexture(256, 64, [](Painter& p) {
        paintCoating(p, {0.5f, 0.46f, 0.36f, 0.85f}, 0.1f);
    });
    return texture;
}

}  // namespace tamrin
