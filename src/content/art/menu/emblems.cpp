/*
 * Draws the menu's small emblems in code. Each public function passes a size and a painting
 * routine to sprite(), which turns them into a clamped texture. Coordinates are pixels of that
 * bitmap with y downward, so a routine suits only the size it is called with, except the English
 * flag, which asks the painter for its size. Apart from lampPicture, which makes a new texture on
 * each call, the functions keep theirs in static storage: a picture is made once and then returned
 * again.
 */
#include "content/art/menu/emblems.h"

#include <utility>

#include "content/art/kit/painter.h"

namespace tamrin {
namespace {

constexpr Color kAmber = rgb(0xffb21f);
const Vec2 kMiddle{64};  // of the round pictures, which are 128 across

// The inner lambda owns the size and the painting routine, so it does not matter whether
// makeTexture runs it now or after the caller has gone.
TexturePtr sprite(int width, int height, std::function<void(Painter&)> paint) {
    return makeTexture(
        [width, height, paint = std::move(paint)] { return paintBitmap(width, height, paint); },
        Wrap::Clamp);
}

void paintLogo(Painter& p, const char* name, const char* strap) {
    const Path word =
        Path::text(name, {440, 92}, {.size = 205, .face = Typeface::BlackItalic, .maxWidth = 820});
    p.stroke(Path{}.add(word, {4, 7}), kBlack.withAlpha(0.45f), 16);
    p.stroke(word, rgb(0x10141c), 12);
    // The stops at 0.52 and 0.54 of the 145-pixel span lie at y = 95.4 and 98.3, so the light tone
    // drops to the dark one within about three pixels, which reads as polished metal.
    p.fill(word,
           Brush::linear(
               {0, 20}, {0, 165},
               {{0, kWhite}, {0.52f, rgb(0xdfe7f2)}, {0.54f, rgb(0xa9b6ca)}, {1, rgb(0xf4f7fb)}}));
    const auto slanted = [&](float left, float right, Color color) {
        p.polygon({{left + 11, 188}, {right + 11, 188}, {right, 240}, {left, 240}}, color);
    };
    for (int i = 0; i < 4; ++i)
        slanted(22 + i * 44.f, 34 + i * 50.f, kAmber.withAlpha(0.4f + i * 0.2f));
    slanted(200, 830, kAmber);
    p.text(strap, {520, 214}, {.size = 43, .face = Typeface::BlackItalic, .spacing = 0.3f},
           rgb(0x1c1405));
}

void paintMedal(Painter& p, int place) {
    constexpr Color kMetals[] = {kWhite, rgb(0xffc933), rgb(0xd3dae4), rgb(0xdb8b4f)};
    const Color metal = kMetals[place];
    const Vec2 centre{64, 102};
    p.polygon({{24, 6}, {54, 6}, {80, 64}, {52, 70}}, place ? rgb(0x2f6fd8) : kWhite);
    p.polygon({{104, 6}, {74, 6}, {48, 64}, {76, 70}}, place ? rgb(0xe5504d) : kWhite);
    if (place == 0) {
        // Erasing cuts the middle out of the disc, leaving a ring 10 pixels wide, and takes with
        // it the ribbon ends that reach inside.
        p.circle(centre, 48, kWhite).mixing(Mixing::Erase).circle(centre, 38, kWhite);
        return;
    }
    p.circle(centre, 50,
             Brush::linear({30, 55}, {100, 150}, mix(metal, kWhite, 0.5f), metal.shaded(0.62f)));
    p.circle(centre, 39, Brush::linear({30, 55}, {100, 150}, metal.shaded(0.82f), metal));
    p.text(std::to_string(place), centre, {.size = 62, .face = Typeface::Black},
           metal.shaded(0.35f));
}

void paintEnglishFlag(Painter& p) {
    const Color red = rgb(0xcf2438);
    const Vec2 size = p.size();
    p.fill(rgb(0x1f3a86));
    // Both diagonals of one colour go down before the next colour, or the second white stroke
    // would cut the first red one. The upright cross then covers the place where they meet.
    for (const auto& [color, width] : {std::pair{kWhite, 13.f}, std::pair{red, 5.f}})
        p.line({0, 0}, size, color, width).line({size.x, 0}, {0, size.y}, color, width);
    for (const auto& [color, width] : {std::pair{kWhite, 21.f}, std::pair{red, 12.f}})
        p.line({size.x / 2, 0}, {size.x / 2, size.y}, color, width)
            .line({0, size.y / 2}, {size.x, size.y / 2}, color, width);
}

}  // namespace

TexturePtr logoPicture(LanguageCode language) {
    static const std::array pictures{
        sprite(900, 250, [](Painter& p) { paintLogo(p, "TAMRIN", "CAR SIMULATOR"); }),
        sprite(900, 250, [](Painter& p) { paintLogo(p, "ТАМРИН", "АВТОСИМУЛЯТОР"); })};
    return pictures[language];
}

TexturePtr englishFlag() {
    static const TexturePtr picture = sprite(96, 64, paintEnglishFlag);
    return picture;
}

TexturePtr russianFlag() {
    // Sixty-three rows divide into three equal bands of 21; the top one is the bare white fill.
    static const TexturePtr picture = sprite(96, 63, [](Painter& p) {
        p.fill(kWhite)
            .rect({0, 21}, {96, 21}, rgb(0x1f4fb5))
            .rect({0, 42}, {96, 21}, rgb(0xd52b2b));
    });
    return picture;
}

TexturePtr medalPicture(int place) {
    static std::array<TexturePtr, 4> pictures;
    // at() throws for a place outside 0 to 3, which also guards the unchecked kMetals index in
    // paintMedal.
    TexturePtr& picture = pictures.at(place);
    if (!picture) picture = sprite(128, 160, [place](Painter& p) { paintMedal(p, place); });
    return picture;
}

TexturePtr lampPicture(std::string letters) {
    return sprite(128, 128, [letters = std::move(letters)](Painter& p) {
        p.stroke(Path::circle(kMiddle, 45), kAmber, 7);
        // arc() joins itself by a line to what came before, so each side gets a fresh Path.
        for (const float side : {0.f, 180.f})
            p.stroke(Path{}.arc(kMiddle, 59, side - 38, side + 38), kAmber, 7);
        p.text(letters, kMiddle, {.size = 38, .face = Typeface::Black, .maxWidth = 72}, kAmber);
    });
}

TexturePtr signedInDot() {
    static const TexturePtr picture = sprite(128, 128, [](Painter& p) {
        p.circle(kMiddle, 62, rgb(0x141a26)).circle(kMiddle, 48, rgb(0x4cd07d));
    });
    return picture;
}

TexturePtr footShade() {
    // The shade changes only downward, so four pixels of width are enough to stretch over a
    // picture.
    static const TexturePtr picture = sprite(4, 64, [](Painter& p) {
        p.fill(Brush::linear({0, 28}, {0, 62}, rgb(0x070a12, 0), rgb(0x070a12, 0.85f)));
    });
    return picture;
}

TexturePtr paintSwatch() {
    static const TexturePtr picture = sprite(128, 128, [](Painter& p) {
        p.circle(kMiddle, 62, Brush::linear({0, 50}, {0, 128}, kWhite, kWhite.shaded(0.75f)));
    });
    return picture;
}

TexturePtr rimSwatch() {
    static const TexturePtr picture = sprite(128, 128, [](Painter& p) {
        p.circle(kMiddle, 62, kWhite.shaded(0.12f)).stroke(Path::circle(kMiddle, 54), kWhite, 14);
        for (int angle = 180; angle < 540; angle += 72)
            p.line(kMiddle, kMiddle + directionOf(float(angle)) * 45.f, kWhite, 21);
        p.circle(kMiddle, 10, kWhite.shaded(0.4f));
    });
    return picture;
}

TexturePtr swatchSheen() {
    static const TexturePtr picture = sprite(128, 128, [](Painter& p) {
        p.ellipse({64, 34}, {44, 28},
                  Brush::linear({0, 6}, {0, 62}, kWhite.withAlpha(0.45f), kWhite.withAlpha(0)));
    });
    return picture;
}

}  // namespace tamrin
