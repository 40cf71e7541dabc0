// Puts a scenery model together from walls, roofs and turned shapes that are mapped onto the shared
// sheets.
#pragma once

#include <array>
#include <vector>

#include "content/art/scenery/catalogue.h"
#include "content/art/scenery/pictures.h"
#include "content/art/scenery/strips.h"
#include "platform/core/random.h"

namespace tamrin::scenery {

constexpr float kFoundationDepth = 1.5f;  // metres below the origin, for sloping ground
constexpr float kPictureLift = 0.04f;     // metres between a picture and its wall

/// A surface and the colour (0xRRGGBB) that it is multiplied by.
struct Coat {
    Strip strip = Strip::Plain;
    unsigned tint = 0xffffff;
};

constexpr Coat paint(unsigned tint) { return {Strip::Plain, tint}; }

constexpr Coat kTrim = paint(0xf4f2ec);
constexpr Coat kSteel = paint(0x8b939b);
constexpr Coat kDarkSteel = paint(0x3a4048);
constexpr Coat kGold = paint(0xf2c23e);
constexpr Coat kSignalRed = paint(0xd8372d);
constexpr Coat kTimber = paint(0x86603c);
constexpr Coat kWeatheredPlanks{Strip::Planks, 0xa8906f};
constexpr Coat kConcrete{Strip::Concrete, 0xd2d0c8};
constexpr Coat kPlinth{Strip::Stone, 0xa8a49c};

/// A rectangle of the ground plan.
struct Plan {
    float width = 1;  // along x
    float depth = 1;  // along z
    float x = 0;
    float z = 0;

    Plan grown(float margin) const { return {width + 2 * margin, depth + 2 * margin, x, z}; }
    float front() const { return z + depth / 2; }
};

/// Heights are metres above the ground. In a snowy model whatever faces the sky is covered.
class Mason {
public:
    Mason(int variant, bool snowy);

    int variant() const { return variant_; }
    bool snowy() const { return snowy_; }
    Random& random() { return random_; }

    /// The variant's choice from a list.
    template <typename T>
    T pick(std::initializer_list<T> choices) const {
        return choices.begin()[size_t(variant_) % choices.size()];
    }

    /// Builds `parts` moved to `origin` and turned by `heading` degrees.
    template <typename Parts>
    void at(Vec3 origin, float heading, Parts&& parts) {
        const Frame outer = frame_;
        frame_ = {place(origin), outer.heading + heading};
        parts();
        frame_ = outer;
    }

    /// Builds `parts(width, distance)` once for each side of `plan`, turned so that the side faces
    /// +z at `distance`.
    template <typename Parts>
    void onEachSide(Plan plan, Parts&& parts) {
        for (int side = 0; side < 4; ++side) {
            const bool across = side % 2 == 0;
            at({plan.x, 0, plan.z}, 90.0f * float(side), [&] {
                parts(across ? plan.width : plan.depth, (across ? plan.depth : plan.width) / 2);
            });
        }
    }

    /// A flat face, its corners as seen from outside. The top two may coincide.
    void face(Vec3 lowLeft, Vec3 lowRight, Vec3 highRight, Vec3 highLeft, Coat coat);
    /// An upright face that looks to +z.
    void panel(float x, float z, float width, float bottom, float top, Coat coat);
    void walls(Plan plan, float bottom, float top, Coat frontAndBack, Coat ends);
    void walls(Plan plan, float bottom, float top, Coat coat) {
        walls(plan, bottom, top, coat, coat);
    }
    void lid(Plan plan, float height, Coat coat);
    /// Walls and a lid, and an underside if it is clear of the ground.
    void box(Plan plan, float bottom, float top, Coat coat);
    /// A square bar with open ends.
    void beam(Vec3 from, Vec3 to, float thickness, Coat coat);
    void post(float x, float z, float height, float thickness, Coat coat);
    /// A round shape about the upright through `base`; the profile is (radius, height) from the
    /// bottom up.
    void turned(Vec3 base, const std::vector<Vec2>& profile, int sides, Coat coat);
    /// A cylinder between two points, with closed ends.
    void roller(Vec3 from, Vec3 to, float radius, int sides, Coat coat, Coat ends);
    /// An outline in the xy plane, made `depth` thick about `z`.
    void slab(const std::vector<Vec2>& outline, float z, float depth, Coat coat);

    /// A picture that looks to +z, just proud of the plane at `centre.z`.
    void picture(Picture picture, Vec3 centre, Vec2 size, int index = 0, unsigned tint = 0xffffff);
    /// A cut-out that is seen from both sides.
    void cutOut(Picture picture, Vec3 lowLeft, Vec3 lowRight, Vec3 highRight, Vec3 highLeft,
                unsigned tint);

    /// What a car cannot drive through.
    void solid(Plan plan, float top, float bottom = -kFoundationDepth);
    void lampAt(Vec3 position) { model_.lamp = place(position); }
    /// A solid slope that a car drives up, along z.
    void slope(Vec3 foot, Vec3 top, float width);

    /// With `wholeFootprint`, overhangs count towards the footprint.
    SceneryModel finish(bool wholeFootprint);

private:
    struct Frame {
        Vec3 origin{0};
        float heading = 0;
    };

    Vec3 turn(Vec3 direction) const { return yaw(frame_.heading) * direction; }
    Vec3 place(Vec3 point) const { return frame_.origin + turn(point); }
    Coat weathered(Coat coat, Vec3 normal) const;
    /// The corners go anticlockwise from the lower left, as seen from outside.
    void addQuad(MeshBuilder& mesh, const std::array<Vertex, 4>& corners, unsigned tint);
    void addPicture(UvRect rect, const std::array<Vec3, 4>& corners, Vec3 normal, unsigned tint);

    int variant_;
    bool snowy_;
    Random random_;
    Frame frame_;
    MeshBuilder surfaces_;
    MeshBuilder pictures_;
    SceneryModel model_;
};

}  // namespace tamrin::scenery
