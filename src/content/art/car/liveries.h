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
void blackLines(Skin& skin);
void yellowMagic(Skin& skin);
void whiteLines(Skin& skin);
void urbanCamo(Skin& skin);
void desertCamo(Skin& skin);
void flamingSkull(Skin& skin);
void blueLines(Skin& skin);
void driftPro(Skin& skin);
void forestCamo(Skin& skin);
void driftWorks(Skin& skin);
void cyanFlash(Skin& skin);
void redQuarantine(Skin& skin);
void funkCamo(Skin& skin);
void freedom89(Skin& skin);
void rallyTricolour(Skin& skin);
void rallyNight(Skin& skin);
void rallySafari(Skin& skin);
void developer(Skin& skin);

// Won with pieces of the puzzle.
void blackAndYellow(Skin& skin);
void pixelArt(Skin& skin);
void oldFragments(Skin& skin);
void winterDark(Skin& skin);
void newFragments(Skin& skin);
void winterBright(Skin& skin);
void shark(Skin& skin);
void winterOriginal(Skin& skin);

using Design = void (*)(Skin&);

/// In the order of the garage's list.
inline constexpr Design kDesigns[] = {
    blackLines,     yellowMagic,   whiteLines,     urbanCamo,  desertCamo,   flamingSkull,
    blueLines,      driftPro,      forestCamo,     driftWorks, cyanFlash,    redQuarantine,
    funkCamo,       freedom89,     rallyTricolour, rallyNight, rallySafari,  developer,
    blackAndYellow, pixelArt,      oldFragments,   winterDark, newFragments, winterBright,
    shark,          winterOriginal};

}  // namespace tamrin::livery
