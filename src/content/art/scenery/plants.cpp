// The species. In snow the broad-leaved ones stand bare and frosted.
#include "content/art/scenery/designs.h"
#include "content/art/scenery/gardener.h"

namespace tamrin::scenery {

namespace {

constexpr unsigned kGreyBark = 0x8a7560, kUntinted = 0xffffff;

void foliage(Gardener& g, Gardener::Crown crown, int sprays, float size, Growth spray,
             unsigned tint) {
    // Snow leaves out the core, so one can see through the crown, and thins the sprays by a third,
    // rounded down: 20 become 13. The twigs take no tint, whatever the species asked for.
    if (g.snowy) return g.sprays(crown, sprays * 2 / 3, size, Growth::FrostedTwigs, kUntinted);
    // Apple sprays come untinted to keep the colours they are painted in. The same white on the
    // core would show through as a pale lump, so the core gets a green of its own.
    g.core(crown, spray == Growth::AppleSpray ? 0x84b84c : tint);
    g.sprays(crown, sprays, size, spray, tint);
}

/// Boughs that leave the trunk at about `height` and reach `reach` (outwards, upwards).
void boughs(Gardener& g, int count, float height, Vec2 reach, float radius, Growth bark,
            unsigned tint) {
    for (int i = 0; i < count; ++i) {
        const Vec3 from{0, height * g.random.real(0.8f, 1.25f), 0};
        // Spread evenly, then up to 30 degrees off either way. Four boughs stand 90 degrees apart,
        // so two neighbours keep at least 30 between them.
        const Vec2 out = directionOf(360 * float(i) / float(count) + g.random.real(-30, 30));
        // The reach counts from where the bough starts, not from the ground, so a higher start
        // also lifts the tip.
        g.branch(from, from + atHeight(out * reach.x, reach.y), radius, bark, tint);
    }
}

}  // namespace

// Proportions hang on the height. The crown's centre at 0.64 and its half height of 0.36 add up to
// the whole, and the trunk stops at 0.8, inside the leaves.
void birch(Gardener& g) {
    const float height = g.pick({12.0f, 10.0f, 13.5f});
    g.trunk({g.random.real(-0.4f, 0.4f), height * 0.8f, 0}, 0.2f, Growth::BirchBark, kUntinted);
    boughs(g, 3, height * 0.34f, {1.9f, 3.4f}, 0.1f, Growth::BirchBark, kUntinted);
    foliage(g, {{0, height * 0.64f, 0}, {2.7f, height * 0.36f, 2.7f}}, 20, 3.7f, Growth::BirchSpray,
            g.pick({0xa4d256u, 0xbcd858u, 0x8cc650u}));
}

void oak(Gardener& g) {
    // The spread follows the height, so the three sizes keep one shape: 10.5 m gives 4.83 m, and
    // boughs that reach 0.7 of it, about 3.4 m, end within the crown.
    const float height = g.pick({10.5f, 12.0f, 9.0f}), spread = height * 0.46f;
    g.trunk({0, height * 0.6f, 0}, 0.46f, Growth::Bark, kGreyBark);
    boughs(g, 4, height * 0.24f, {spread * 0.7f, 3.2f}, 0.27f, Growth::Bark, kGreyBark);
    foliage(g, {{0, height * 0.62f, 0}, {spread, height * 0.36f, spread}}, 24, spread * 0.98f,
            Growth::LeafSpray, g.pick({0x72b048u, 0x5ea246u, 0x8ab844u}));
}

void poplar(Gardener& g) {
    const float height = g.pick({17.0f, 14.5f});
    g.trunk({0, height * 0.7f, 0}, 0.32f, Growth::Bark, 0xa39a88);
    foliage(g, {{0, height * 0.55f, 0}, {1.7f, height * 0.48f, 1.7f}}, 22, 3.3f, Growth::LeafSpray,
            g.pick({0x6cae54u, 0x84bc56u}));
}

// An evergreen, so it does not go through foliage: in snow it keeps the number of its sprays and
// only changes their picture. Three flat layers, narrower towards the top, leave the lower trunk
// bare.
void pine(Gardener& g) {
    const float height = g.pick({15.0f, 13.0f, 17.0f});
    const unsigned bark = 0xcc8a54;
    g.trunk({g.random.real(-0.5f, 0.5f), height * 0.9f, 0}, 0.28f, Growth::Bark, bark);
    boughs(g, 4, height * 0.46f, {2.6f, 1.8f}, 0.12f, Growth::Bark, bark);
    // One choice for the three layers below, which would otherwise differ in snow.
    const Growth spray = g.snowy ? Growth::SnowyPineSpray : Growth::PineSpray;
    g.sprays({{0, height * 0.58f, 0}, {4, 1.6f, 4}}, 9, 4.2f, spray, kUntinted);
    g.sprays({{0, height * 0.75f, 0}, {3.3f, 1.6f, 3.3f}}, 8, 4, spray, kUntinted);
    g.sprays({{0, height * 0.9f, 0}, {1.9f, 1.6f, 1.9f}}, 6, 3.4f, spray, kUntinted);
}

void spruce(Gardener& g) {
    constexpr int kTiers = 7;
    const float height = g.pick({13.0f, 9.5f, 16.0f});
    const unsigned tint = g.pick({0xffffffu, 0xf4ffe8u, 0xe0eef0u});
    g.trunk({0, height * 0.5f, 0}, 0.26f, Growth::Bark, 0x6e5440);
    for (int i = kTiers - 1; i >= 0; --i) {
        // The share runs from 0 at the lowest tier to 1 at the top. At 13 m the lowest hangs from
        // 5.2 down to 0.78 m with a radius of 4.29, and the top one from 13 down to 10.4 m with a
        // radius of 1.04. Hems are about 1.6 m apart, much less than a tier is tall, so the tiers
        // overlap.
        const float share = float(i) / (kTiers - 1), hem = height * lerp(0.06f, 0.8f, share);
        g.tier(hem + height * lerp(0.34f, 0.2f, share), hem, height * lerp(0.33f, 0.08f, share),
               tint);
    }
}

void appleTree(Gardener& g) {
    const float height = g.pick({5.0f, 4.2f});
    g.trunk({0.2f, height * 0.6f, 0}, 0.16f, Growth::Bark, kGreyBark);
    boughs(g, 3, 1.2f, {1.4f, 1.6f}, 0.1f, Growth::Bark, kGreyBark);
    // Untinted for the sake of the apples; foliage sees to the green core.
    foliage(g, {{0, height * 0.64f, 0}, {2.3f, 1.6f, 2.3f}}, 14, 2.4f, Growth::AppleSpray,
            kUntinted);
}

void deadTree(Gardener& g) {
    const float height = g.pick({8.0f, 6.0f});
    const unsigned bark = 0xb0a698;
    g.trunk({0.5f, height * 0.8f, 0}, 0.24f, Growth::Bark, bark);
    // Carries on where the trunk gives out. It leaves just below the trunk's end, at 6 m of an 8 m
    // tree, close to where the leaning trunk then is, and ends at 8.8 m.
    g.branch({0.48f, height * 0.75f, 0}, {0.2f, height * 1.1f, 0.4f}, 0.12f, Growth::Bark, bark);
    boughs(g, 3, height * 0.35f, {2.4f, 1.6f}, 0.13f, Growth::Bark, bark);
    boughs(g, 4, height * 0.55f, {1.6f, 2}, 0.1f, Growth::Bark, bark);
}

void bush(Gardener& g) {
    const float radius = g.pick({1.3f, 1.7f, 1.0f});
    const unsigned tint = g.pick({0x78b44cu, 0x5c9e4cu, 0x9cc452u});
    // The centre lies at 0.55 of the radius and the half height is 0.7, so the bush dips into the
    // ground and needs no trunk to stand on.
    g.sprays({{0, radius * 0.55f, 0}, {radius, radius * 0.7f, radius}}, 8, radius * 1.5f,
             g.snowy ? Growth::FrostedTwigs : Growth::LeafSpray, g.snowy ? kUntinted : tint);
}

// The same picture serves in snow, where the tint turns it the colour of straw.
void reeds(Gardener& g) { g.tuft({2.2f, 2}, Growth::Reeds, g.snowy ? 0xffd0a0 : kUntinted); }

void grassTuft(Gardener& g) { g.tuft({1.1f, 0.65f}, Growth::Grass, g.snowy ? 0xe0c890 : 0x9cc85a); }

void flowers(Gardener& g) {
    g.tuft({1.3f, 0.8f}, Growth::Flowers, g.pick({0xffffffu, 0xfff060u, 0xe8b8ffu}));
}

void stump(Gardener& g) { g.stump(0.42f, 0.55f); }

void rock(Gardener& g) {
    // The type is spelled out because it cannot be deduced from nested braces.
    g.stone(g.pick<Vec3>({{1.1f, 0.7f, 0.9f}, {0.8f, 0.8f, 0.8f}, {1.3f, 0.6f, 1}}), 0xc8c4bc);
}

void boulder(Gardener& g) {
    g.stone(g.pick<Vec3>({{3.6f, 2.8f, 3}, {2.8f, 4.6f, 2.6f}, {4, 2.2f, 3.2f}}), 0xc0b8aa);
}

}  // namespace tamrin::scenery
