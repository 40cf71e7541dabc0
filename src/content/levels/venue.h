#pragma once

// The flat grounds of the parking, drift and drag scenes, and what stands on them.

#include "content/art/kit/mesh_builder.h"
#include "content/art/scenery/catalogue.h"
#include "content/maps/kit/ground_looks.h"
#include "platform/core/random.h"

namespace tamrin {

/// Competitions count as the second map, whose water lies below 11.5.
inline constexpr float kVenueHeight = 20;

inline constexpr Color kRoadWhite = rgb(0xf2f2ec);
inline constexpr Color kRoadYellow = rgb(0xffc933);

inline Vec3 onVenue(Vec2 plan, float above = 0) { return atHeight(plan, kVenueHeight + above); }
inline Area grown(Area area, float by) { return {area.min - by, area.max + by}; }

/// Points round an arc, a degree of heading from its centre being as on a compass.
std::vector<Vec2> arcPoints(Vec2 centre, float radius, float from, float to, float spacing);

/// Builds under `root`, which must stand at the origin. Places are on the ground plan.
class Venue {
public:
    Venue(Object& parent, std::uint64_t seed);
    Venue(const Venue&) = delete;
    /// Hands the paintwork over to the batch.
    ~Venue();

    /// Solid, level ground: asphalt in that area, a kerbed pavement round it, then grass and
    /// wooded hills out to the haze.
    void ground(Area asphalt, float pavementWidth);
    /// A raised, kerbed bed of grass with that outline.
    void island(const std::vector<Vec2>& edge);

    // Paint on the ground. `above` is for a deck.
    void line(const std::vector<Vec2>& points, float width, Color color = kRoadWhite);
    void block(Vec2 centre, Vec2 size, float heading, Color color);
    void outline(Vec2 centre, Vec2 size, float heading, float width, Color color = kRoadWhite);
    void chevron(Vec2 at, float heading, float size, Color color, float above = 0, float slope = 0);
    /// A soft dark band: tyre rubber, or dirt along a wall.
    void smear(const std::vector<Vec2>& points, float width, float strength);
    /// Sealed cracks, patches and oil stains, scattered over that much asphalt.
    void wear(Area area);
    /// A picture lying flat, upright for a driver with that heading.
    void decal(const MaterialPtr& material, Vec2 centre, Vec2 size, float heading);

    /// Drawn only. Without a variant, one is drawn by chance.
    void show(Scenery kind, Vec2 at, float heading = 0, int variant = -1);
    /// Drawn and solid.
    void put(Scenery kind, Vec2 at, float heading = 0, int variant = -1);
    /// Panels end to end along a line, fronts to its left, stretched a little to fit each leg.
    void wall(Scenery kind, const std::vector<Vec2>& points, bool solid = true, int variant = -1);
    /// A small car that fits a bay. Drawn only.
    void car(Vec2 at, float heading);
    void tree(Vec2 at);
    /// Trees scattered through a band round an area, between two distances from it.
    void woods(Area round, float from, float to, int count);
    /// A solid or trigger box standing on the ground.
    Object& volume(std::string name, Vec2 at, Vec3 size, float heading, bool trigger);

    Object& root;
    StaticBatch& batch;
    Random random;

private:
    void surface(Area area, Look look, float tile, float above);
    void frame(Area inner, Area outer, Look look, float tile, float above);
    void hills(Area round);

    void smearOn(MeshBuilder& mesh, const std::vector<Vec2>& points, float width, float strength);

    MeshBuilder paint_;
    MeshBuilder smears_;
    MeshBuilder cracks_;  ///< so fine that they need not be drawn from afar
};

}  // namespace tamrin
