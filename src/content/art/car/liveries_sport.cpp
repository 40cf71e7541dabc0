/*
 * Paints eighteen liveries, each a function that lays a ground on a `Skin` and then adds art over
 * it. Order matters, since later paint covers earlier: lettering, plates and signs follow the
 * patterns they must stand out from. Flank positions are (z, y) with the nose at positive z; on
 * the top view z comes first and the sideways axis second. Many lambdas refer to locals of the
 * function that passes them, so `Skin` has to run them before that function returns.
 */
#include "content/art/car/liveries.h"
#include "content/art/car/motifs.h"
#include "content/art/coachwork/trim_sheet.h"

namespace tamrin::livery {
namespace {

using namespace motif;

void doubleLines(Skin& skin, Color ground, Color line) {
    skin.base(ground).stripes(0.035f, 0.235f, line).stripes(0.26f, 0.28f, line);
    skin.flanks([&](SkinPainter& side) {
        // Six units from -3 reach past both ends of the car, so no line stops short.
        side.p.rect({-3, 0.59f}, {6, 0.05f}, line).rect({-3, 0.665f}, {6, 0.05f}, line);
    });
}

// Runs last in the rally liveries, so `ink` has to contrast with whatever they left on the bonnet,
// boot and rear wings.
void sponsors(Skin& skin, std::string_view bonnet, std::string_view wing, Color ink) {
    skin.top([&](SkinPainter& top) {
        // The size is negative on the bonnet, as for the skull, badge and hazard sign below, while
        // their roof copies take a positive one.
        top.upright({kBonnet, 0}, -1, [&](Painter& p) {
            p.text(bonnet, Vec2(0),
                   {.size = 0.3f, .face = Typeface::BlackItalic, .maxWidth = 1.15f}, ink);
        });
        top.text(wing, {kBoot, 0}, racy(0.2f), ink);
    });
    skin.flanks([&](SkinPainter& side) { side.text(wing, {-1.58f, 0.79f}, racy(0.11f), ink); });
}

// Only heights follow `y` and `height`; a bolt runs from z 1.85 to -2.1 at any size. Shares go
// from -0.55 to 1, so y 0.6 with height 0.28 spans 0.446 to 0.88.
void bolt(Painter& p, float y, float height, Color color) {
    const auto at = [&](float z, float share) { return Vec2(z, y + share * height); };
    p.polygon({at(1.85f, 0.1f), at(0.5f, 0.75f), at(0.62f, 0.25f), at(-0.75f, 0.85f),
               at(-0.62f, 0.35f), at(-2.1f, 1), at(-2.1f, 0.1f), at(-0.2f, -0.55f),
               at(-0.35f, -0.05f), at(0.98f, -0.4f), at(0.85f, 0.1f)},
              color);
}

}  // namespace

void blackLines(Skin& skin) { doubleLines(skin, rgb(0xf2a31b), kSoot); }

void whiteLines(Skin& skin) { doubleLines(skin, rgb(0x1747b5), kSnow); }

void yellowMagic(Skin& skin) {
    constexpr Color kGold = rgb(0xffd426);
    // The fade covers flanks, top and front, so the stars have to come after it.
    fade(skin, rgb(0x1c0f3c), rgb(0x41217a));
    scatter(skin, 260, 0.015f, 0.085f,
            [&](Painter& p) { p.fill(Path::star(Vec2(0), 1, 0.3f, 4), kGold); });
    // Three tongues leave the nose together and part towards the tail. On the flank, with y 0.55
    // and rise 0.3, they end at z -1.9, -1.45 and -1, at heights 0.49, 0.625 and 0.76.
    const auto swirl = [&](Painter& p, float y, float rise) {
        for (const float spread : {0.0f, 0.45f, 0.9f})
            p.fill(Path()
                       .moveTo({2, y - 0.2f})
                       .curveTo({0.8f, y - 0.3f}, {0.2f, y + rise * spread},
                                {-1.9f + spread, y + rise * (spread - 0.2f)})
                       .curveTo({0.3f, y + rise * (spread + 0.5f)}, {0.9f, y}, {2, y + 0.3f}),
                   kGold);
    };
    skin.flanks([&](SkinPainter& side) { swirl(side.p, 0.55f, 0.3f); });
    skin.on(SkinView::Front, [&](SkinPainter& front) { front.p.fill(kGold); });
    // The dark disc bites into the gold one and leaves a crescent. Its colour is close to the
    // fade's at that spot, (-0.26 + 1.8) / 3.5 = 0.44 of the way from tail to nose, so the part
    // that overhangs the gold blends in. If the fade changes, this colour has to follow.
    skin.top([&](SkinPainter& top) {
        top.p.fill(Path::star({2.15f, 0}, 1.25f, 0.62f, 12), kGold)
            .circle({kRoof, 0}, 0.36f, kGold)
            .circle({kRoof + 0.06f, 0.15f}, 0.3f, rgb(0x2b1655));
    });
}

void urbanCamo(Skin& skin) {
    // Blobs of 0.3 by 0.2 come to about 9 / 0.06 = 150. The last argument is the seed: another
    // number rearranges the same colours.
    camouflage(skin, {rgb(0xaeb4ba), rgb(0x2b2f35), rgb(0xeceef0), rgb(0x666e78)}, {0.3f, 0.2f}, 4);
}

void desertCamo(Skin& skin) {
    camouflage(skin, {rgb(0xdcc291), rgb(0xb08a52), rgb(0xeee0bd), rgb(0x7d5a34)}, {0.48f, 0.15f},
               5);
}

void forestCamo(Skin& skin) {
    camouflage(skin, {rgb(0x5a7038), rgb(0x2c4424), rgb(0x8d9558), rgb(0x54402a), rgb(0x1b2117)},
               {0.3f, 0.17f}, 9);
}

void funkCamo(Skin& skin) {
    camouflage(skin, {rgb(0x7a2bd0), rgb(0xff3fa4), rgb(0x22d3d8), rgb(0xffe02e), rgb(0x25124d)},
               {0.25f, 0.22f}, 13);
}

void flamingSkull(Skin& skin) {
    skin.base(kSoot).on(SkinView::Front, [](SkinPainter& front) { front.p.fill(rgb(0xffd23c)); });
    skin.flanks([](SkinPainter& side) {
        // Flames grow from the line between the two points towards the tail. The number of tongues
        // also seeds their shapes.
        flames(side.p, {1.98f, 0.25f}, {1.98f, 0.88f}, 3.1f, 7);
        flames(side.p, {-1.55f, 0.6f}, {-1.55f, 0.82f}, 0.6f, 3);
        side.upright({-0.68f, 0.68f}, 0.17f, skull);
    });
    skin.top([](SkinPainter& top) {
        flames(top.p, {1.98f, -0.85f}, {1.98f, 0.85f}, 1.2f, 13);
        // A negative length turns the tongues round, so these run forwards.
        flames(top.p, {-0.1f, -0.26f}, {-0.1f, 0.26f}, -0.55f, 5);
        top.upright({kBonnet, 0}, -0.3f, skull);
        top.upright({kRoof - 0.12f, 0}, 0.38f, skull);
    });
}

void blueLines(Skin& skin) {
    const Color blues[] = {rgb(0x8fdcff), rgb(0x25a7ee), rgb(0x1259c3)};
    skin.base(kSnow);
    for (int i = 0; i < 3; ++i) {
        // Stripes 0.06 wide at a pitch of 0.075 leave 0.015 of white between them: 0.34 to 0.4,
        // then 0.415 to 0.475, then 0.49 to 0.55.
        skin.stripes(0.34f + 0.075f * i, 0.4f + 0.075f * i, blues[i])
            .flanks([&](SkinPainter& side) {
                // Each lower line turns upwards 0.05 further back. On the slant, which climbs 0.55
                // over 0.9, the spacing grows from 0.075 to about 0.09, so strokes 0.058 wide stay
                // apart.
                const float y = 0.7f - 0.075f * i, turn = -0.55f - 0.05f * i;
                side.p.stroke(Path::polyline({{2, y}, {turn, y}, {turn - 0.9f, y + 0.55f}}),
                              blues[i], 0.058f, LineEnd::Square);
            });
    }
}

void driftPro(Skin& skin) {
    constexpr Color kLime = rgb(0xa6f01e);
    skin.base(rgb(0x2a2d33)).flanks([&](SkinPainter& side) {
        // The wide block covers the tail, from -3.2 to -1.5 at the bottom, and three bars ahead of
        // it thin from 0.09 to 0.03. The shared lean of 0.9 keeps their edges parallel.
        slash(side.p, -3.2f, 1.7f, 0.9f, kLime);
        for (int i = 0; i < 3; ++i)
            slash(side.p, -1.42f + 0.15f * i, 0.09f - 0.03f * i, 0.9f, kLime);
        side.outlined("DRIFT PRO", {0.2f, 0.64f}, racy(0.22f), kSnow, kSoot);
        chequers(side.p, {0.95f, 0.7f}, 16, 2, 0.06f, kLime);
    });
    skin.on(SkinView::Rear, [&](SkinPainter& rear) { rear.p.fill(kLime); });
    skin.top([&](SkinPainter& top) {
        // Lime ends at z -0.3, where three columns of chequers break up its edge as far as z 0.
        top.p.rect({-3, -1}, {2.7f, 2}, kLime);
        chequers(top.p, {-0.3f, -0.9f}, 3, 18, 0.1f, kLime);
        top.text("PRO", {kBoot, 0}, racy(0.36f), kSoot);
        top.upright({kBonnet, 0}, -1,
                    [&](Painter& p) { p.text("DRIFT", Vec2(0), racy(0.36f), kLime); });
    });
}

void driftWorks(Skin& skin) {
    constexpr Color kOrange = rgb(0xff5a14);
    const auto cross = [&](Painter& p) {
        // Both diagonals get one colour before the next, narrower one starts. Finishing one
        // diagonal first would let the dark edge of the other cut across it.
        for (const auto& [color, width] :
             {std::pair{kSoot, 0.62f}, {kSnow, 0.46f}, {kOrange, 0.38f}})
            p.line({-1.3f, -1}, {1.3f, 1}, color, width).line({-1.3f, 1}, {1.3f, -1}, color, width);
    };
    skin.base(rgb(0xdfe2e6)).band(0, 0.46f, kSoot).band(0.46f, 0.53f, kOrange);
    skin.flanks([&](SkinPainter& side) {
        side.upright({-1.3f, 0.68f}, 0.42f, cross);
        side.text("DRIFT WORKS", {0.08f, 0.65f}, racy(0.19f), kSoot);
    });
    skin.top([&](SkinPainter& top) {
        top.upright({kBonnet, 0}, 0.45f, cross);
        top.upright({kRoof, 0}, 0.45f, cross);
        top.text("WORKS X", {kBoot, 0}, racy(0.24f), kSoot);
    });
}

void cyanFlash(Skin& skin) {
    constexpr Color kCyan = rgb(0x1fe6ff);
    fade(skin, rgb(0x0b3f63), rgb(0x0a1122));
    // The white core keeps the bolt's length at 0.35 of its height. On the flank it spans 0.585 to
    // 0.737, within the cyan's 0.446 to 0.88.
    const auto flash = [&](Painter& p, float y, float height) {
        bolt(p, y, height, kCyan);
        bolt(p, y + height * 0.14f, height * 0.35f, kSnow);
    };
    skin.flanks([&](SkinPainter& side) { flash(side.p, 0.6f, 0.28f); });
    skin.top([&](SkinPainter& top) {
        // Flipping the sign of both arguments mirrors the flash about the centre line.
        flash(top.p, 0.16f, 0.36f);
        flash(top.p, -0.16f, -0.36f);
    });
    skin.on(SkinView::Rear, [&](SkinPainter& rear) {
        rear.p.rect({-1, 0.52f}, {2, 0.07f}, kCyan);
    });
}

void redQuarantine(Skin& skin) {
    constexpr Color kRed = rgb(0xc3151c);
    const auto sign = [](Painter& p) { hazardSign(p, kSoot, kSnow); };
    const Skin::Draw tape = [](SkinPainter& view) {
        view.p.rect({-3, 0.26f}, {6, 0.17f}, kSnow);
        hatching(view.p, {-3, 0.26f}, {6, 0.17f}, 0.2f, kSoot);
    };
    // The second `flanks` call comes after the tape, so the lettering and sign lie over it.
    skin.base(kRed).flanks(tape).ends(tape).flanks([&](SkinPainter& side) {
        side.text("QUARANTINE", kBothDoors, bold(0.22f), kSnow);
        side.upright(kRearWing + Vec2(-0.08f, 0.03f), 0.12f, sign);
    });
    skin.top([&](SkinPainter& top) {
        top.upright({kBonnet, 0}, -0.38f, sign);
        top.upright({kRoof, 0}, 0.42f, sign);
        top.p.rect({kBoot - 0.12f, -1}, {0.24f, 2}, kSnow);
        hatching(top.p, {kBoot - 0.12f, -1}, {0.24f, 2}, 0.24f, kSoot);
        top.text("KEEP OUT", {kBoot + 0.22f, 0}, bold(0.14f), kSnow);
    });
}

void freedom89(Skin& skin) {
    const Palette paints{rgb(0xff3f8e), rgb(0xffd426), rgb(0x6a3fe0), kSnow};
    int next = 0;
    skin.base(rgb(0x19bfb0));
    scatter(skin, 88, 0.09f, 0.3f, [&](Painter& p) {
        // `scatter` calls this 88 times for each view, so wrapping at 88 brings `next` back to 0
        // when a view ends, and each view gets the same splats in the same colours. The wrap has
        // to match the count given to `scatter`.
        next = (next + 1) % 88;
        splat(p, paints[next % paints.size()], next);
    });
    skin.flanks([](SkinPainter& side) {
        side.outlined("89", kFrontDoor, racy(0.44f), kSnow, kSoot);
        side.outlined("FREE", {-0.58f, 0.65f}, racy(0.24f), rgb(0xffd426), kSoot);
    });
    skin.top([](SkinPainter& top) { top.outlined("89", {kRoof, 0}, racy(0.8f), kSnow, kSoot); });
}

void rallyTricolour(Skin& skin) {
    constexpr Color kGreen = rgb(0x12904a), kRed = rgb(0xdc2428);
    skin.base(kSnow).stripes(0.52f, 0.6f, kRed).stripes(0.62f, 0.9f, kGreen).band(0, 0.42f, kGreen);
    skin.flanks([&](SkinPainter& side) {
        // The green ends at -1.75 + 0.5 = -1.25 and the red starts at -1.2, which leaves 0.05 of
        // white between them.
        slash(side.p, -1.75f, 0.5f, 0.9f, kGreen);
        slash(side.p, -1.2f, 0.2f, 0.9f, kRed);
        side.text("RALLY", {1.4f, 0.75f}, racy(0.11f), kRed);
    });
    // A corner radius of 1 is half the plate's height of 2, so its ends are fully round.
    raceNumber(skin, "7", kSnow, kSoot, 1);
    sponsors(skin, "RALLY", "TAMRIN", kRed);
}

void rallyNight(Skin& skin) {
    constexpr Color kGold = rgb(0xf2c037);
    skin.base(rgb(0x5c1230)).band(0.53f, 0.56f, kGold).stripes(0.6f, 0.63f, kGold);
    skin.flanks([&](SkinPainter& side) {
        // Each block is two cells of 0.09, as long as the step of 0.18, so the pattern runs on
        // unbroken while its opacity drops from 1 to 0.24 towards the nose.
        for (int i = 0; i < 5; ++i)
            chequers(side.p, {-1.0f + 0.18f * i, 0.57f}, 2, 4, 0.09f,
                     kGold.withAlpha(1 - 0.19f * i));
    });
    skin.top([&](SkinPainter& top) { chequers(top.p, {-0.95f, -0.6f}, 13, 12, 0.1f, kGold); });
    raceNumber(skin, "24", kSoot, kSnow, 0.2f);
    sponsors(skin, "NIGHT STAGE", "SPARK", kGold);
}

void rallySafari(Skin& skin) {
    const Color sunset[] = {rgb(0xffc21f), rgb(0xf47a1c), rgb(0xcf2a1f), rgb(0x4a2417)};
    skin.base(rgb(0xf0e3c2));
    // The bands stack downwards, 0.09 high each: 0.66 to 0.75, 0.57 to 0.66, 0.48 to 0.57. The
    // last one fills all that is left, from 0.48 to 0.
    for (int i = 0; i < 4; ++i)
        skin.band(i == 3 ? 0 : 0.66f - 0.09f * i, 0.75f - 0.09f * i, sunset[i]);
    skin.top([&](SkinPainter& top) {
        top.p.rect({0.9f, -0.66f}, {1.2f, 1.32f}, kSoot);
        // Reading the colours backwards puts the darkest bar rearmost and the yellow one foremost.
        for (int i = 0; i < 4; ++i) top.p.rect({-0.95f + 0.09f * i, -1}, {0.09f, 2}, sunset[3 - i]);
    });
    raceNumber(skin, "51", kSoot, kSnow, 0.5f);
    sponsors(skin, "SAFARI", "DUNE OIL", sunset[1]);
}

void developer(Skin& skin) {
    constexpr Color kGold = rgb(0xf6c445), kTrace = rgb(0xf6c445, 0.55f);
    fade(skin, rgb(0x101114), rgb(0x26282f));
    // The counter runs on from view to view, but 120 is a multiple of 4, so each view starts again
    // with an unturned trace.
    int turn = 0;
    scatter(skin, 120, 0.16f, 0.34f, [&](Painter& p) {  // a circuit board's traces
        p.rotate(90.0f * (turn++ % 4))
            .stroke(Path::polyline({{-1, 0}, {0, 0}, {0.4f, 0.4f}, {1, 0.4f}}), kTrace, 0.035f);
        p.circle({-1, 0}, 0.07f, kGold).circle({1, 0.4f}, 0.07f, kGold);
    });
    skin.band(0, 0.36f, kGold).flanks([&](SkinPainter& side) {
        side.outlined("QUARVEL GAMES", kBothDoors, racy(0.19f), kGold, kSoot);
    });
    skin.top([&](SkinPainter& top) {
        top.upright({kBonnet, 0}, -1, [&](Painter& p) {
            paintBadge(p.circle(Vec2(0), 0.4f, kGold), Vec2(0), 0.62f, kSoot);
        });
        top.upright({kRoof, 0}, 1, [&](Painter& p) {
            p.circle(Vec2(0), 0.44f, kGold).icon(0xe338, Vec2(0), 0.66f, kSoot);
        });  // a game pad
        top.outlined("100%", {kBoot, 0}, racy(0.3f), kGold, kSoot);
    });
}

}  // namespace tamrin::livery
