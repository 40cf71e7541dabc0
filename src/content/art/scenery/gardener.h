#pragma once

// Grows trees, bushes and stones as single meshes on the shared sheet of leaves and bark.

#include "content/art/kit/mesh_builder.h"
#include "content/art/scenery/catalogue.h"
#include "platform/core/random.h"

namespace tamrin::scenery {

/// The cells of the plants' sheet. Leaves are painted pale, to be tinted.
enum class Growth {
    LeafSpray,
    BirchSpray,
    AppleSpray,
    PineSpray,
    FrostedTwigs,
    SnowyPineSpray,
    SpruceBough,
    SnowyBough,
    Bark,
    BirchBark,
    DenseLeaves,
    Stone,
    Grass,
    Reeds,
    Flowers,
    Snow,
};

UvRect growthRect(Growth growth);
MaterialPtr plantMaterial();

class Gardener {
public:
    /// An ellipsoid of foliage.
    struct Crown {
        Vec3 centre;
        Vec3 radii;
    };

    Gardener(int variant, bool isSnowy)
        : snowy(isSnowy), random(variant * 31 + 7), variant_(variant) {}

    const bool snowy;
    Random random;

    /// The variant's choice from a list.
    template <typename T>
    T pick(std::initializer_list<T> choices) const {
        return choices.begin()[size_t(variant_) % choices.size()];
    }

    /// A solid trunk from below the ground to `top`.
    void trunk(Vec3 top, float radius, Growth bark, unsigned tint);
    void branch(Vec3 from, Vec3 to, float radius, Growth bark, unsigned tint);
    /// `count` cards, `size` metres across, set round the crown and lit as one ball.
    void sprays(Crown crown, int count, float size, Growth spray, unsigned tint);
    /// The dense inside of a crown, which hides the far side's cards.
    void core(Crown crown, unsigned tint);
    /// A ring of boughs that hang from `top` to a hem of `radius`.
    void tier(float top, float hem, float radius, unsigned tint);
    /// Upright cards that cross at the origin.
    void tuft(Vec2 size, Growth growth, unsigned tint);
    void stump(float radius, float height);
    /// A solid, faceted lump.
    void stone(Vec3 radii, unsigned tint);

    SceneryModel finish();

private:
    void card(const Vec3 (&corners)[4], Growth growth,
              const std::function<std::pair<Vec3, Color>(Vec3)>& look);

    int variant_;
    MeshBuilder mesh_;
    SceneryModel model_;
};

}  // namespace tamrin::scenery
