#pragma once

#include "content/levels/venue.h"
#include "data/start_points.h"

namespace tamrin::drift_arena {

inline const StartPoint kStart{onVenue({-36, -38}), 90};
/// The wall: an oval whose round ends are about (±kEndOffset, 0).
inline constexpr float kEndOffset = 58, kWallRadius = 52;  // m
/// The middle of the open ground at the east end, and how far it is clear all round.
inline const Vec2 kPadCentre{58, 0};
inline constexpr float kPadRadius = 33;

/// A bend of a level's line: the car slides round `centre`, from the place that lies at heading
/// `from` as seen from the centre, through `sweep` degrees.
struct Bend {
    Vec2 centre{0};
    float radius = 27;  ///< m
    int turn = -1;      ///< 1 to the right, -1 to the left
    float from = 0;     ///< degrees
    float sweep = 180;  ///< degrees

    /// The point of the bend that lies at heading `around` as seen from its centre.
    Vec2 at(float around) const { return centre + directionOf(around) * radius; }
};

/// The line of a level: its bends in the order driven, each joined to the next by a straight.
/// After the last bend comes the first again.
std::vector<Bend> lineOf(int level);
/// From the start, straight on to the lowest point of the first bend.
std::vector<Vec2> runUpOf(int level);

/// A walled oval with its stands, and nothing on the asphalt.
void build(Object& root);
/// Free mode: three islands make linked bends in the west half, and the east half is open.
void buildFree(Object& root);
/// The levels: a figure of eight round two islands, walled so that neither loop can be circled
/// for ever. Each tier draws the islands closer, and the doubling gates sit where a slide is ripe.
void buildLevel(Object& root, int level);
/// For the trackside view.
std::vector<Vec3> viewpoints();

}  // namespace tamrin::drift_arena
