// The sheet of leaves and bark. Each cell is painted on 256 x 256.
#include "content/art/kit/painter.h"
#include "content/art/scenery/gardener.h"

namespace tamrin::scenery {

namespace {

// The sheet has 16 cells, and a Growth's number is its cell. The 1024 in plantMaterial is this
// count times kCell, so the three have to change together.
constexpr int kCells = 4;  // each way
constexpr Vec2 kCell{256, 256}, kMiddle{128, 128};
constexpr Color kSnow = rgb(0xf8fbff), kSnowShade = rgb(0xbfd2ec);
constexpr Color kDeepNeedles = rgb(0x27563c), kYoungNeedles = rgb(0x58985a);

// True for the growths that cover their cell instead of being cut out. The range test relies on
// the order of Growth: a cut-out placed between Bark and Stone would count as solid.
bool isSolid(Growth growth) {
    return (growth >= Growth::Bark && growth <= Growth::Stone) || growth == Growth::Snow;
}

/// The middle of one of the clumps that a spray is made of.
Vec2 clumpAt(int clump, Vec2 reach) {
    // Turning 137.5 degrees per clump keeps the clumps from lining up, and the square root spreads
    // them evenly over the area. Clump 0 sits in the middle, clump 3 at half the reach and clump
    // 12 at all of it.
    return kMiddle + directionOf(137.5f * float(clump)) * reach * std::sqrt(float(clump) / 12);
}

/// Clumps of leaves, each lit from above.
void leafSpray(Painter& p, Random& random, Vec2 leaf, Vec2 clumpSize, Color deep, Color light) {
    // From the outermost clump inwards, so that the middle ones lie on top.
    for (int clump = 12; clump >= 0; --clump) {
        // Taking the clump's size off the reach keeps leaf centres within 116 of the middle on
        // each axis. For a clump 34 wide the reach is 82, and 82 + 34 = 116, which leaves 12
        // pixels for the leaf itself.
        const Vec2 centre = clumpAt(clump, Vec2{116} - clumpSize);
        // A dark core, so that gaps between the leaves show shade and not a hole.
        p.ellipse(centre, clumpSize * 0.7f, deep);
        for (int i = 0; i < 46; ++i) {
            const Vec2 offset = random.insideUnitCircle();
            // The move and the turn belong to one leaf; without the scope they would pile up from
            // leaf to leaf.
            const auto scope = p.scope();
            p.translate(centre + offset * clumpSize).rotate(random.real(-60, 60));
            // y grows downwards, so a leaf at the top of its clump (offset.y = -1) gets 0.55 +
            // 0.45 = 1, the full light colour, and one at the foot gets 0.1. The jitter can push
            // either past the ends, hence the clamp.
            p.ellipse(
                {0, 0}, leaf,
                mix(deep, light, clamp01(0.55f - 0.45f * offset.y + random.real(-0.15f, 0.15f))));
        }
    }
}

void pineSpray(Painter& p, Random& random, bool snowy) {
    for (int clump = 12; clump >= 0; --clump) {
        const Vec2 centre = clumpAt(clump, {82, 62});
        p.ellipse(centre, {32, 15}, kDeepNeedles);
        for (int i = 0; i < 70; ++i) {
            const Vec2 offset = random.insideUnitCircle(), root = centre + offset * Vec2{32, 14};
            // Needles fan out with their distance from the clump's middle: offset.x = 0.5 gives
            // -35 degrees, give or take 30.
            p.line(root, root - directionOf(-offset.x * 70 + random.real(-30, 30)) * 13.f,
                   mix(kDeepNeedles, rgb(0x6aa858), 0.5f - 0.5f * offset.y), 3.5f, LineEnd::Round);
        }
        // Snow goes on clump by clump, so the needles of the inner clumps still cover the snow of
        // the outer ones. The white patch is smaller and higher than the blue one, which is left
        // showing along the lower edge.
        if (snowy)
            p.ellipse(centre - Vec2{0, 12}, {30, 11}, kSnowShade)
                .ellipse(centre - Vec2{1, 15}, {27, 9}, kSnow);
    }
}

// Draws one stick, then three shorter ones that start on its outer part. Four forks make 1 + 3 + 9
// + 27 + 81 = 121 sticks. Thick ones are brown, and from two forks down they turn whiter towards
// the tips.
void twig(Painter& p, Random& random, Vec2 from, float angle, float length, int forks) {
    const Vec2 to = from - directionOf(angle) * length;
    p.line(from, to,
           forks > 2 ? rgb(0x75645a) : mix(rgb(0xf2f6fc), rgb(0xa8a0a4), float(forks) / 2.5f),
           2.6f + 0.7f * float(forks), LineEnd::Round);
    // The test on forks ends the recursion: a stick with none left has no children.
    for (int side = -1; side <= 1 && forks > 0; ++side)
        twig(p, random, glm::mix(from, to, random.real(0.6f, 1)),
             angle + 38 * float(side) + random.real(-12, 12), length * 0.7f, forks - 1);
}

/// Fills the triangle from the top's middle to the bottom corners, and ends in a ragged hem.
void bough(Painter& p, Random& random, bool snowy) {
    // `across` runs from -1 to 1 between the triangle's sides and `down` from 0 at the top to 1
    // near the bottom edge. Multiplying the two narrows everything towards the top.
    const auto at = [](float across, float down) {
        return Vec2{128 + across * down * 118, down * 250};
    };
    p.polygon({at(0, 0), at(-1.1f, 0.7f), at(0, 0.84f), at(1.1f, 0.7f)}, kDeepNeedles);
    constexpr int kTiers = 15, kTufts = 13;  // from the foot up, and from left to right
    // Upper tiers are painted later and overlap the lower ones like shingles.
    for (int tier = 0; tier < kTiers; ++tier) {
        const float down = 0.88f - 0.055f * float(tier);
        for (int tuft = 0; tuft < kTufts; ++tuft) {
            const float across = -0.9f + 0.15f * float(tuft);
            // The square lifts the hem at the sides, to about 0.85 of its depth at across = 0.9.
            // The lowest tip possible is 0.88 * 1.03 + 0.11 = 1.016, or y = 254, still inside the
            // cell.
            const float reach = down * (1 - 0.18f * across * across) * random.real(0.93f, 1.03f);
            const Color colour = mix(kDeepNeedles, kYoungNeedles, down * random.real(0.35f, 1.1f));
            p.polygon({at(across - 0.13f, reach - 0.05f), at(across, reach + 0.11f),
                       at(across + 0.13f, reach - 0.05f)},
                      colour);
        }
    }
    if (!snowy) return;
    // One blanket, whose lobes hang down over the hem.
    std::vector<Vec2> blanket{at(-1.6f, 0.05f), at(-1.3f, 0.5f)};
    // The points go round in order, down the left side, along the hem and up the right, so the
    // outline doesn't cross itself. Even lobes hang lower than odd ones.
    for (int lobe = 0; lobe < 9; ++lobe) {
        const float across = 0.225f * float(lobe - 4);
        blanket.push_back(at(across, (lobe % 2 ? 0.66f : 0.79f) * (1 - 0.16f * across * across) +
                                         random.real(-0.03f, 0.03f)));
    }
    blanket.insert(blanket.end(), {at(1.3f, 0.5f), at(1.6f, 0.05f)});
    p.fill(Path().add(Path::blob(blanket), {0, 6}), kSnowShade);
    p.fill(Path::blob(blanket), Brush::linear(at(0, 0.2f), at(0, 0.65f), kSnowShade, kSnow));
    // Dark tips that poke through the snow, so they have to come after the blanket.
    for (int tip = 0; tip < 9; ++tip) {
        const float across = random.real(-0.8f, 0.8f), down = random.real(0.35f, 0.6f);
        p.polygon({at(across - 0.07f, down), at(across, down + 0.06f), at(across + 0.07f, down)},
                  kDeepNeedles);
    }
}

void streaks(Painter& p, Random& random, int count, Vec2 size, Color colour) {
    for (int i = 0; i < count; ++i)
        p.ellipse(kCell * Vec2{random.unit(), random.unit()}, size * random.real(0.4f, 1), colour);
}

/// Blades from the bottom edge; `head` finishes every third one.
void blades(Painter& p, Random& random, int count, Color deep, Color light,
            const std::function<void(Vec2)>& head = {}) {
    for (int i = 0; i < count; ++i) {
        const float x = random.real(40, 216);
        // Blades lean away from the middle. From x = 216 the tip gets to 216 + 17.6 + 14 = 247.6
        // at most, so it stays in the cell.
        const Vec2 tip{x + (x - 128) * 0.2f + random.real(-14, 14), random.real(26, 140)};
        p.fill(Path()
                   .moveTo({x - 5, 256})
                   .quadTo({x - 4, 150}, tip)
                   .quadTo({x + 4, 150}, {x + 5, 256})
                   .close(),
               mix(deep, light, random.unit()));
        // The head goes on straight after its own blade, so later blades can pass in front of it.
        if (head && i % 3 == 0) head(tip);
    }
}

void paintGrowth(Painter& p, Growth growth) {
    // Seeded by the growth, so a cell's picture doesn't depend on which cells were painted before
    // it.
    Random random(int(growth) + 1);
    switch (growth) {
        case Growth::LeafSpray:
            return leafSpray(p, random, {8, 5.5f}, {34, 30}, rgb(0x8ca4a0), rgb(0xfffff0));
        case Growth::BirchSpray:
            return leafSpray(p, random, {4.5f, 6.5f}, {24, 40}, rgb(0x94aca0), rgb(0xfffff0));
        case Growth::AppleSpray:
            leafSpray(p, random, {8, 5.5f}, {34, 30}, rgb(0x4a7c38), rgb(0x9cc858));
            for (int i = 0; i < 9; ++i)
                p.circle(kMiddle + random.insideUnitCircle() * 92.f, 7.5f, rgb(0xe8442e));
            return;
        case Growth::PineSpray:
        case Growth::SnowyPineSpray: return pineSpray(p, random, growth == Growth::SnowyPineSpray);
        case Growth::FrostedTwigs: return twig(p, random, {128, 236}, 0, 88, 4);
        case Growth::SpruceBough:
        case Growth::SnowyBough: return bough(p, random, growth == Growth::SnowyBough);
        case Growth::Bark:
            return streaks(p.fill(rgb(0xe4e0dc)), random, 150, {5, 26}, rgb(0x403020, 0.3f));
        case Growth::BirchBark:
            return streaks(p.fill(rgb(0xf8f6ee)), random, 70, {34, 2.6f}, rgb(0x2c2a28, 0.9f));
        case Growth::DenseLeaves:
            streaks(p.fill(rgb(0x8ca4a0)), random, 700, {4, 6}, rgb(0xc8d8c4));
            return;
        case Growth::Stone:
            p.fill(rgb(0xc4c2c0)).mottle(rgb(0x5c6450, 0.4f), 4).grain(0.06f);
            return;
        case Growth::Grass: return blades(p, random, 46, rgb(0xa8b8a8), rgb(0xffffff));
        case Growth::Reeds:
            return blades(p, random, 40, rgb(0x5c8c40), rgb(0xb4c468), [&](Vec2 tip) {
                p.ellipse(tip + Vec2{0, 16}, {4.5f, 18}, rgb(0x6a4424));
            });
        case Growth::Flowers:
            return blades(p, random, 44, rgb(0x4c8c38), rgb(0x8cc050), [&](Vec2 tip) {
                p.fill(Path::star(tip, 19, 11, 8), kWhite).circle(tip, 6, rgb(0xf2c23e));
            });
        case Growth::Snow: p.fill(kSnow); return;
    }
}

}  // namespace

UvRect growthRect(Growth growth) {
    // Column and row have to be worked out as in plantMaterial's window: growth 9 is column 1, row
    // 2 in both.
    return UvRect::cell(int(growth) % kCells, int(growth) / kCells, kCells, kCells,
                        isSolid(growth) ? 0.12f : 0.015f);
}

MaterialPtr plantMaterial() {
    const auto paint = [](Painter& p) {
        for (int cell = 0; cell < kCells * kCells; ++cell) {
            // Ends the window and the clip with the cell; a clip left over from a solid cell would
            // cut into the next.
            const auto scope = p.scope();
            // A clear border keeps solid cells from bleeding into the cut-outs beside them.
            p.window(kCell * Vec2{cell % kCells, cell / kCells}, kCell, kCell);
            if (isSolid(Growth(cell))) p.clip(Path::rect({12, 12}, kCell - 24.f));
            paintGrowth(p, Growth(cell));
        }
    };
    // Painted on the first call; later calls share the same material.
    static const MaterialPtr material =
        makeMaterial({.mainTexture = paintTexture(1024, 1024, paint),
                      .blend = Blend::Cutout,
                      .doubleSided = true});
    return material;
}

}  // namespace tamrin::scenery
