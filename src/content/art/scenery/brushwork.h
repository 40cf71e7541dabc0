// The painting behind the scenery's sheets.
#pragma once

#include "content/art/kit/painter.h"
#include "content/art/scenery/pictures.h"
#include "content/art/scenery/strips.h"

namespace tamrin::scenery {

/// Each sheet is painted twice: as it looks by day, and as it glows on black at night.
enum class Pass { Day, Glow };

/// Strips are painted in centimetres.
inline constexpr Vec2 kStripUnits{kBaysPerStrip * kBayWidth * 100, kStoreyHeight * 100};

void paintFacade(Painter& p, Strip strip, Pass pass);
void paintCladding(Painter& p, Strip strip);

/// A glazed opening with `panes` lights side by side.
void paintWindow(Painter& p, Vec2 topLeft, Vec2 size, int panes, Color frame, int seed);
/// The same opening with a lamp on behind it.
void paintLitWindow(Painter& p, Vec2 topLeft, Vec2 size, int panes, int seed);

// Pictures are painted in the pixels of their place on the sheet.
void paintPoster(Painter& p, int index);
void paintBanner(Painter& p, int index);
void paintNameBoard(Painter& p, int index);
void paintSponsor(Painter& p, int index);
void paintRoadSign(Painter& p, int index);
/// Doors, windows and the other pictures that are one of a kind, on 128 x 128.
void paintFitting(Painter& p, Picture picture);

inline constexpr int kPosters = 8;
inline constexpr int kSponsors = 8;

}  // namespace tamrin::scenery
