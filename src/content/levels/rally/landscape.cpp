// A net of forest tracks over hills, with a river down the middle.

#include "content/levels/rally/rally.h"
#include "content/maps/kit/site.h"

namespace tamrin {
namespace {

using enum Scenery;

/// Deep enough in a ford for splashes, and nowhere deep enough to drown in.
constexpr Basin kRiver{.level = 11.3f, .depth = 0.9f, .valley = 130};

// Where tracks meet, row by row from the south-west.
const Vec2 kCrossings[4][5] = {
    {{110, 130}, {370, 80}, {660, 110}, {990, 70}, {1260, 140}},
    {{70, 400}, {390, 380}, {650, 420}, {1000, 370}, {1310, 410}},
    {{100, 700}, {350, 680}, {670, 710}, {980, 690}, {1280, 700}},
    {{140, 960}, {390, 1010}, {650, 990}, {1000, 1020}, {1250, 960}},
};

/// The way from one crossing to the next.
enum Going { Winding, Twisty, Jumps, Wet };

struct Stop {
    int row, column;
    Going going = Winding;  ///< of the stretch that arrives here
};

/// Lays tracks, and notes the jumps, mud and fords on them in the layout.
class TrackLayer {
public:
    explicit TrackLayer(MapLayout& map) : map_(map) {}

    // Consecutive stops must be different crossings, because extend() normalises the way between
    // them. Tracks that share a crossing read it from the same table, so their points coincide
    // exactly.
    void lay(std::initializer_list<Stop> stops) {
        Road track{RoadKind::Dirt, {}};
        for (const Stop& stop : stops) {
            const Vec2 to = kCrossings[stop.row][stop.column];
            // extend() takes the last point as the crossing it sets out from, so the new crossing
            // may only be appended after it.
            if (!track.points.empty()) extend(track.points, to, stop.going);
            track.points.emplace_back(to);
        }
        map_.roads.push_back(std::move(track));
    }

private:
    // Adds the points between two crossings but not the crossings themselves. Every stretch passes
    // through points on the straight line at 15% and 85% of the way, which keeps its bends clear
    // of the crossings.
    void extend(std::vector<Waypoint>& points, Vec2 to, Going going) {
        const Vec2 from = points.back().at;
        const Vec2 aside = rightOf(glm::normalize(to - from));
        const auto at = [&](float share, float offset = 0) {
            return glm::mix(from, to, share) + aside * offset;
        };
        points.emplace_back(at(0.15f));
        if (going == Jumps) {
            points.push_back(straightTo(at(0.85f)));
            map_.jumps.push_back({at(random_.real(0.45f, 0.52f)), random_.real(0.8f, 1.0f)});
            return;
        }
        const int bends = going == Twisty ? 3 : 2;
        float side = random_.oneIn(2) ? 1.0f : -1.0f;
        // Two bends fall at about 37% and 63% of the way, three at 31%, 50% and 69%, on
        // alternating sides. A winding stretch strays 10.5 to 24 m from the straight line and a
        // twisty one 7 to 16 m, while a wet one keeps to 6 m.
        for (int bend = 1; bend <= bends; ++bend, side = -side) {
            const float reach = going == Wet ? 6 : random_.real(21, 48) / static_cast<float>(bends);
            points.emplace_back(
                at(0.12f + 0.76f * static_cast<float>(bend) / static_cast<float>(bends + 1),
                   side * reach));
        }
        // The two bends of a wet stretch are equal and opposite, so the track comes back to the
        // straight line about its midpoint, where the ford is noted.
        if (going == Wet) map_.fords.push_back({at(0.5f), 0.25f});
        else if (going == Winding && ++windingStretches_ % 2 == 0)
            map_.mud.push_back({points.back().at, 9});
        // Added last, because mud is noted at points.back(), which has to be the last bend until
        // then.
        points.emplace_back(at(0.85f));
    }

    MapLayout& map_;
    // One stream with a fixed seed serves all the tracks, so they come out the same each time, but
    // a stretch added or changed alters the bends of those laid after it. The count below runs on
    // from track to track too, and decides which winding stretches get mud.
    Random random_{6};
    int windingStretches_ = 0;
};

void layTracks(MapLayout& map) {
    TrackLayer tracks{map};
    tracks.lay({{0, 1},
                {0, 2, Twisty},
                {0, 3, Wet},
                {0, 4},
                {1, 4, Jumps},
                {2, 4, Twisty},
                {3, 4},
                {3, 3, Twisty},
                {3, 2, Wet},
                {3, 1, Jumps},
                {3, 0},
                {2, 0, Twisty},
                {1, 0, Jumps},
                {0, 0},
                {0, 1}});
    tracks.lay({{1, 0}, {1, 1, Twisty}, {1, 2, Jumps}, {1, 3, Wet}, {1, 4}});
    tracks.lay({{2, 0}, {2, 1}, {2, 2, Twisty}, {2, 3, Wet}, {2, 4, Jumps}});
    tracks.lay({{0, 1}, {1, 1}, {2, 1}, {3, 1, Twisty}});
    tracks.lay({{0, 2}, {1, 2, Jumps}, {2, 2}, {3, 2}});
    tracks.lay({{0, 3}, {1, 3, Twisty}, {2, 3}, {3, 3, Jumps}});
}

// Offsets here are from the place and not positions on the map: many are negative, while the map
// begins at {10, 10}.
void servicePark(Site& site) {
    site.behind(SiteHut, -8);
    site.behind(SiteHut, 2);
    site.beside(ControlTower, Side::Right);
    site.row(Tent, {-21, -6}, {-21, 6}, 3, 90);
    site.row(TyreStack, {8, -9}, {13, -9}, 5);
    site.row(Flag, {-14, 11}, {14, 11}, 4);
}

void sawmill(Site& site) {
    site.behind(Sawmill);
    site.row(LogPile, {-19, -6}, {-19, 6}, 3, 90);
    site.scatter(Stump, {0, -10}, 45, 30);
}

void lookout(Site& site) {
    site.behind(LookoutTower);
    site.beside(Cabin, Side::Left);
    site.scatter(Boulder, {0, -20}, 30, 4);
}

void hamlet(Site& site) {
    site.behind(Chapel);
    site.beside(LogHouse, Side::Left);
    site.beside(Barn, Side::Right);
    site.scatter(Haystack, {0, -35}, 25, 6);
}

MapLayout layout() {
    MapLayout map{};
    map.low = {10, 10};
    map.high = {1380, 1090};
    map.seed = 66;
    map.baseHeight = 19;
    map.roughness = 4;
    map.hills = {{{230, 540}, 280, 17},  {{330, 930}, 200, 11}, {{1170, 540}, 230, 15},
                 {{1150, 860}, 130, 12}, {{240, 230}, 110, 12}, {{520, 840}, 100, 10}};
    // The points at y 1005, 700, 395 and 90 are the midpoints of the four wet stretches, where the
    // fords are noted. In the first row, {660, 110} to {990, 70} has its middle at {825, 90}. If a
    // crossing in the third or fourth column moves, the river point has to follow.
    map.rivers = {{{{810, 1250},
                    {825, 1005},
                    {850, 850},
                    {825, 700},
                    {795, 550},
                    {825, 395},
                    {850, 240},
                    {825, 90},
                    {810, -150}},
                   15,
                   kRiver}};
    layTracks(map);
    using enum Surface;
    map.places = {{"", "", "", {610, 452}, {30, 20}, Dirt, servicePark},
                  {"", "", "", {1035, 1055}, {30, 22}, Dirt, sawmill},
                  {"", "", "", {310, 640}, {18, 18}, Dirt, lookout},
                  {"", "", "", {1045, 335}, {24, 20}, Grass, hamlet}};
    map.woods = {{{230, 800}, {300, 300}, {Spruce, Spruce, Pine}, 11},
                 {{250, 260}, {280, 250}, {Pine, Pine, Birch}, 11},
                 {{1170, 830}, {270, 280}, {Pine, Spruce}, 11},
                 {{1230, 200}, {190, 200}, {Birch, Birch, Oak}, 12},
                 {{650, 860}, {140, 190}, {Birch, Spruce}, 12},
                 {{640, 200}, {130, 180}, {Birch}, 12},
                 {{1170, 540}, {110, 100}, {Boulder, Rock, Rock, Pine}, 22}};
    map.fields = {{{{520, 550}, {150, 170}, 0}, Crop::Hay},
                  {{{915, 240}, {70, 170}, 0}, Crop::Meadow}};
    map.wildTrees = {Birch, Pine, Spruce};
    map.wildness = 0.45f;
    return map;
}

}  // namespace

const MapPlan& rallyPlan() {
    // Planned on the first call and kept until the program ends, so the reference stays valid and
    // later calls plan nothing again.
    static const MapPlan plan = planMap(layout());
    return plan;
}

}  // namespace tamrin
