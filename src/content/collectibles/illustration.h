#pragma once

// What the books' pictures and the puzzle are painted from. A picture is 400 units wide and y
// points down; things that stand are given the middle of their foot.

#include "content/art/kit/painter.h"

namespace tamrin::illustration {

inline constexpr Vec2 kCanvas{400, 300};

void sky(Painter& p, Color top, Color horizon);
void disc(Painter& p, Vec2 centre, float radius, Color colour);
void clouds(Painter& p, Color colour, int seed);
void stars(Painter& p);
/// Rolling land from about `y` down.
void hills(Painter& p, float y, float swell, const Brush& brush, int seed);
void mountain(Painter& p, Vec2 peak, float halfWidth, Color rock);
void water(Painter& p, float y, Color colour);
void road(Painter& p, float y, Color colour);
void rainfall(Painter& p);
void snowfall(Painter& p);

void spruce(Painter& p, Vec2 foot, float height, Color colour, bool snowy = false);
void leafyTree(Painter& p, Vec2 foot, float height, Color colour);
void cottage(Painter& p, Vec2 foot, float width, Color wall, Color roof);
void church(Painter& p, Vec2 foot, float height, Color wall);
void flats(Painter& p, Vec2 foot, int bays, int floors, Color wall, Color glass);
void works(Painter& p, Vec2 foot, Color wall, Color glass);
void person(Painter& p, Vec2 foot, float height, Color coat);

// The car is drawn in the painter's own frame: 200 long, heading right, standing on the origin.
void car(Painter& p, Color paint);
void carOutline(Painter& p, Color ink);
void headlightBeam(Painter& p);

}  // namespace tamrin::illustration
