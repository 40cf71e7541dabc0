#pragma once

#include "content/art/coachwork/skin.h"

namespace tamrin::livery {

// Landmarks of the Tamrin, for placing designs: z along the top view, and (z, y) on a flank.
inline constexpr float kBonnet = 1.42f, kRoof = -0.32f, kBoot = -1.74f;
inline const Vec2 kFrontDoor(0.28f, 0.67f), kBothDoors(-0.1f, 0.635f), kRearWing(-1.66f, 0.7f);

inline constexpr Color kSnow = rgb(0xf5f6f8), kSoot = rgb(0x1b1c20);

constexpr Lettering bold(float size) { return {.size = size, .face = Typeface::Black}; }
constexpr Lettering racy(float size) { return {.size = size, .face = Typeface::BlackItalic}; }

// Won in the competitions.
void blackLines(Skin&);
void yellowMagic(Skin&);
void whiteLines(Skin&);
void urbanCamo(Skin&);
void desertCamo(Skin&);
void flamingSkull(Skin&);
void blueLines(Skin&);
void driftPro(Skin&);
void forestCamo(Skin&);
void driftWorks(Skin&);
void cyanFlash(Skin&);
void redQuarantine(Skin&);
void funkCamo(Skin&);
void freedom89(Skin&);
void rallyTricolour(Skin&);
void rallyNight(Skin&);
void rallySafari(Skin&);
void developer(Skin&);

// Won with pieces of the puzzle.
void blackAndYellow(Skin&);
void pixelArt(Skin&);
void oldFragments(Skin&);
void winterDark(Skin&);
void newFragments(Skin&);
void winterBright(Skin&);
void shark(Skin&);
void winterOriginal(Skin&);

using Design = void (*)(Skin&);

/// In the order of the garage's list.
inline constexpr Design kDesigns[] = {
    blackLines,     yellowMagic,   whiteLines,     urbanCamo,  desertCamo,   flamingSkull,
    blueLines,      driftPro,      forestCamo,     driftWorks, cyanFlash,    redQuarantine,
    funkCamo,       freedom89,     rallyTricolour, rallyNight, rallySafari,  developer,
    blackAndYellow, pixelArt,      oldFragments,   winterDark, newFragments, winterBright,
    shark,          winterOriginal};

}  // namespace tamrin::livery
