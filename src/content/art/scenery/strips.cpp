/*
 * Paints the surfaces of buildings as strips stacked on one sheet and works out where a height on
 * a wall falls on it. The slot of a strip is its place in the enum, which ties the painting to
 * stripV. Walls share one material with a day and a night sheet; burnt walls have their own, made
 * from the day's painting.
 */
#include "content/art/scenery/strips.h"

#include "content/art/scenery/brushwork.h"
#include "content/art/scenery/catalogue.h"

namespace tamrin::scenery {

namespace {

constexpr int kSlots = 32;
constexpr Vec2 kSlotPixels{512, 128};
/// The share of a slot, above and below, that keeps its neighbours from bleeding in at a distance.
constexpr float kGutter = 1 / 32.0f;
// The enum may grow to 32 entries before the sheet has to be made taller.
static_assert(int(Strip::Count) <= kSlots);

void paintStrips(Painter& p, Pass pass) {
    const Vec2 slot = p.size() / Vec2{1, kSlots};
    p.fill(pass == Pass::Day ? kWhite : kBlack);
    for (int i = 0; i < int(Strip::Count); ++i) {
        const auto scope = p.scope();
        // The gutter in the strip's own units, worked out so that it takes 1/32 of the slot after
        // being added at both ends: 30 units would get 1 above and 1 below. That is 4 of 128
        // pixels.
        const float gutter = kStripUnits.y * kGutter / (1 - 2 * kGutter);
        p.window({0, slot.y * float(i)}, slot, kStripUnits + Vec2{0, 2 * gutter})
            .translate({0, gutter});
        // Cladding gives off no light and stays black in the glow pass.
        if (isFacade(Strip(i))) paintFacade(p, Strip(i), pass);
        else if (pass == Pass::Day) paintCladding(p, Strip(i));
    }
}

TexturePtr stripSheet(int reduction, std::function<void(Painter&)> paint) {
    return paintTexture(int(kSlotPixels.x) / reduction, int(kSlotPixels.y) * kSlots / reduction,
                        std::move(paint));
}

void paintBurnt(Painter& p) {
    paintStrips(p, Pass::Day);
    p.pixels([](Vec2, Color old) {
        // Clearly bluish pixels count as window glass and turn nearly black; the others fade to a
        // sooty brown by their green.
        const bool glass = old.b > old.r + 0.1f;
        return glass ? rgb(0x0a0908) : Color{old.g * 0.36f, old.g * 0.33f, old.g * 0.31f};
    });
    p.mottle(rgb(0x060504, 0.9f), 12);
}

}  // namespace

float stripV(Strip strip, float height) {
    // v grows down the sheet, so the foot has the larger value: in strip 0 the foot is at 31/1024
    // and the top at 1/1024.
    return (float(strip) + glm::mix(1 - kGutter, kGutter, height)) / kSlots;
}

MaterialPtr stripMaterial() {
    static const MaterialPtr material = makeMaterial(
        {.mainTexture = stripSheet(1, [](Painter& p) { paintStrips(p, Pass::Day); }),
         .nightTexture = stripSheet(2, [](Painter& p) { paintStrips(p, Pass::Glow); })});
    return material;
}

}  // namespace tamrin::scenery

tamrin::MaterialPtr tamrin::burntMaterial() {
    static const MaterialPtr material =
        makeMaterial({.mainTexture = scenery::stripSheet(2, scenery::paintBurnt)});
    return material;
}
