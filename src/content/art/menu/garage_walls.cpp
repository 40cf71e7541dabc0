/*
 * Paints the garage's surfaces, each into a texture that is made on the first call and kept. A
 * wall is built up in centimetres: bricks, fittings and posters first, then paintLighting
 * recolours the pixels laid so far, and what follows it, the sign, keeps its full brightness. The
 * back wall is scaled so that kWall fills its height, while the side wall's bitmap has one pixel
 * to the centimetre and needs no scaling.
 */
#include "content/art/menu/garage_walls.h"

#include "content/art/kit/painter.h"
#include "content/art/menu/pictures.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

// Walls are painted in centimetres from their top left.
constexpr float kWall = kGarageHeight * 100;
constexpr float kBay = kStripLightPitch * 100;
constexpr float kDado = kWall - 125;
constexpr Color kAmber = rgb(0xffb21f);
constexpr Color kSteel = rgb(0x2a3039);

void paintBrickwork(Painter& p, float width) {
    Random random{12};
    p.fill(rgb(0x4a3a36));
    // The last course starts at 310 and runs below kDado; the band painted afterwards covers the
    // rest. A bay of 400 cm holds 16 bricks of 25, so the joints meet when the side wall repeats.
    for (int course = 0; course * 10 < kDado; ++course) {
        const float start = course % 2 ? -12.5f : 0;  // every other course is laid half a brick on
        for (int brick = 0; start + 25 * float(brick) < width; ++brick)
            p.rect({start + 25 * float(brick), course * 10.f}, {23.8f, 8.8f},
                   mix(rgb(0x94553f), rgb(0xb87a58), random.unit()).shaded(random.real(0.85f, 1)));
    }
    p.rect({0, kDado}, {width, 125}, rgb(0x2f566e)).rect({0, kDado}, {width, 7}, kAmber);
    p.rect({0, kWall - 12}, {width, 12}, kSteel);
    for (const float y : {38.f, 50.f})
        p.rect({0, y}, {width, 6}, Brush::linear({0, y}, {0, y + 6}, rgb(0xaab2bc), rgb(0x3c424a)));
}

/// Dims the wall but for a pool under each strip light.
void paintLighting(Painter& p) {
    // The width of the picture in bays: 400 by 440 pixels gives 1, and 2048 by 563 gives just over
    // 4.
    const float bays = p.size().x / p.size().y * kWall / kBay;
    p.pixels([bays](Vec2 uv, Color old) {
        const float across = (glm::fract(uv.x * bays) - 0.5f) * kBay;
        // The lamps hang at 3.45 m in a room of 4.4 m, hence 95 cm from the top; this has to
        // follow kStripLightHeight in garage_room.cpp. Light dies out quickly above them and
        // slowly below, down to 0.37 after 210 cm, where the pool has widened from 95 to 200.
        const float below = uv.y * kWall - 95;
        const float spread = 95 + std::max(below, 0.f) * 0.5f;
        const float fall = below < 0 ? std::exp(below / 22) : std::exp(-below / 210);
        const float pool = std::exp(-across * across / (spread * spread)) * fall;
        const float corner = 0.55f + 0.45f * clamp01((1 - uv.y) * 9);
        // Each channel has its own floor and gain: far from a lamp blue keeps 0.54 and red 0.4,
        // while at the brightest point red rises to 1.35 and blue to 1.14. Shade turns cold and
        // lit brick warm.
        return Color{old.r * (0.4f + 0.95f * pool) * corner,
                     old.g * (0.43f + 0.85f * pool) * corner,
                     old.b * (0.54f + 0.6f * pool) * corner};
    });
}

void paintRollerDoor(Painter& p, float left) {
    const Vec2 size{340, 300};
    const float top = kWall - size.y;
    p.rect({left - 14, top - 22}, size + Vec2{28, 22}, kSteel);
    for (int slat = 0; top + 15 * float(slat) < kWall; ++slat) {
        const float y = top + 15 * float(slat);
        p.rect({left, y}, {size.x, 14},
               Brush::linear({0, y}, {0, y + 14}, rgb(0xb4bec9), rgb(0x7c8794)));
    }
    p.text("01", {left + size.x / 2, top + 110}, {.size = 130, .face = Typeface::Black},
           kAmber.withAlpha(0.85f));
    // Holds the clip to the rest of this function: the stripes overshoot the band at both ends and
    // are cut to it, and fittings painted later are unaffected.
    const auto scope = p.scope();
    p.clip(Path::rect({left, kWall - 26}, {size.x, 26})).fill(kAmber);
    for (int stripe = 0; left - 30 + 40 * float(stripe) < left + size.x; ++stripe) {
        const float x = left - 30 + 40 * float(stripe);
        p.line({x, kWall + 8}, {x + 42, kWall - 34}, kSteel, 14);
    }
}

void paintPegboard(Painter& p, Vec2 corner) {
    const Color tool = rgb(0xe2e7ec);
    p.rect(corner - 4.f, {248, 108}, kSteel).rect(corner, {240, 100}, rgb(0x55606e));
    for (int i = 0; i < 8; ++i) {
        const Vec2 head = corner + Vec2{16 + i * 13, 16};
        p.line(head, head + Vec2{0, 22 + i * 4}, tool, 3)
            .circle(head, 4.2f, tool)
            .circle(head - Vec2{0, 2}, 2.2f, kSteel);
        const Vec2 grip = corner + Vec2{134 + i * 12, 12};
        p.line(grip, grip + Vec2{0, 34 - i * 2}, tool, 1.5f)
            .line(grip, grip + Vec2{0, 11}, i % 2 ? kAmber : rgb(0xe0403a), 5, LineEnd::Round);
    }
    p.line(corner + Vec2{20, 84}, corner + Vec2{70, 84}, rgb(0xc08a4a), 4)
        .rect(corner + Vec2{66, 75}, {9, 18}, tool);
    p.polygon({corner + Vec2{140, 66}, corner + Vec2{212, 70}, corner + Vec2{212, 88},
               corner + Vec2{140, 76}},
              tool);
    p.rect(corner + Vec2{210, 68}, {15, 22}, rgb(0xe0403a), 4);
}

void paintPoster(Painter& p, Vec2 corner, const TexturePtr& picture) {
    p.rect(corner - 4.f, {120, 78}, rgb(0xe9e4d6)).image(picture->paint(), corner, {112, 70});
}

void paintClock(Painter& p, Vec2 centre) {
    p.circle(centre, 23, kSteel).circle(centre, 20, rgb(0xf1efe8));
    // The ring is 2 * pi * 17 = 106.8 cm round, and a mark with its gap takes 8.9, so there are
    // twelve.
    p.dashed(Path::circle(centre, 17), kSteel, 3, 1, 7.9f);
    p.line(centre, centre + Vec2{-8, -7}, kSteel, 2)
        .line(centre, centre + Vec2{12, -9}, kSteel, 1.4f);
}

void paintBackWall(Painter& p) {
    p.scale(p.size().y / kWall);
    paintBrickwork(p, kGarageWidth * 100);
    paintRollerDoor(p, 330);
    paintPegboard(p, {880, 222});
    paintPoster(p, {722, 205}, modePicture(Mode::Rally));
    paintPoster(p, {1180, 180}, modePicture(Mode::Drag));
    paintPoster(p, {190, 180}, modePicture(Mode::Racing));
    paintClock(p, {778, 150});
    paintLighting(p);

    const Path sign = Path::text("TAMRIN SERVICE", {1000, 160},
                                 {.size = 40, .face = Typeface::BlackItalic, .maxWidth = 290});
    p.rect({840, 130}, {320, 60}, rgb(0x12161e), 10);
    for (const float width : {16.f, 9.f, 4.f}) p.stroke(sign, rgb(0xff9a1f, 0.16f), width);
    p.fill(sign, rgb(0xffe2a0)).stroke(Path::rect({845, 135}, {310, 50}, 7), rgb(0x58c8ff), 1.6f);
}

}  // namespace

TexturePtr garageBackWall() {
    static const TexturePtr texture = paintTexture(2048, 563, paintBackWall);
    return texture;
}

TexturePtr garageSideWall() {
    static const TexturePtr texture = paintTexture(400, 440, [](Painter& p) {
        paintBrickwork(p, kBay);
        paintLighting(p);
    });
    return texture;
}

TexturePtr garageFloor() {
    static const TexturePtr texture = paintTexture(256, 256, [](Painter& p) {
        p.fill(rgb(0x2c313a));
        // A margin of 1 pixel round each 126-pixel slab makes joints of 2, and the half joints at
        // the edges join up when the texture repeats.
        for (int i = 0; i < 4; ++i)
            p.rect(Vec2{i % 2, i / 2} * 128.f + 1.f, Vec2{126},
                   i == 0 || i == 3 ? rgb(0x6b727e) : rgb(0x585f6b));
        p.mottle(rgb(0x1c2028, 0.25f), 5).grain(0.025f);
    });
    return texture;
}

TexturePtr turntableTop() {
    static const TexturePtr texture = paintTexture(512, 512, [](Painter& p) {
        const Vec2 centre{256};
        p.fill(Brush::radial(centre, 256, rgb(0x9aa2ae), rgb(0x6c7480))).grain(0.02f);
        for (int angle = 0; angle < 360; angle += 30)
            p.line(centre, centre + directionOf(float(angle)) * 256.f, kSteel.withAlpha(0.35f),
                   1.2f);
        p.stroke(Path::circle(centre, 247), kSteel, 20);
        // Dash and gap are each a 72nd of the circle, so 36 pairs close it without a remainder.
        p.dashed(Path::circle(centre, 246), kAmber, 9, 2 * kPi * 246 / 72, 2 * kPi * 246 / 72);
        // The shade that gathers under the car.
        p.scale({1, 2.3f}).circle({256, 256 / 2.3f}, 105,
                                  Brush::radial({256, 256 / 2.3f}, 105,
                                                {{0, kBlack.withAlpha(0.8f)},
                                                 {0.68f, kBlack.withAlpha(0.6f)},
                                                 {1, kBlack.withAlpha(0)}}));
    });
    return texture;
}

TexturePtr studioGlow() {
    static const TexturePtr texture = paintTexture(512, 128, [](Painter& p) {
        p.scale({1.7f, 1}).fill(Brush::radial({256 / 1.7f, 66}, 75, rgb(0x4a5c80), rgb(0x0d121c)));
    });
    return texture;
}

}  // namespace tamrin
