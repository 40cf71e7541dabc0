// The sheet of building surfaces: strips, one above the other, that repeat sideways.
#pragma once

#include "platform/render/material.h"

namespace tamrin::scenery {

constexpr float kStoreyHeight = 3.0f;  // metres that a strip covers upwards
constexpr float kBayWidth = 3.0f;      // metres from one window to the next
constexpr int kBaysPerStrip = 4;

enum class Strip {
    // Facades are stretched to whole bays and storeys.
    PanelWindows,
    PanelBalconies,
    RedBrickWindows,
    PaleBrickWindows,
    StuccoWindows,
    StuccoArches,
    Shopfront,
    RibbonWindows,
    FactoryWindows,
    GarageDoors,
    // The rest keep their scale. Most are pale, to be tinted.
    Plain,
    Plaster,
    Panels,
    RedBrick,
    PaleBrick,
    Logs,
    Planks,
    Siding,
    Corrugated,
    Concrete,
    Stone,
    RoofTiles,
    RoofSheets,
    Slate,
    Tar,
    Snow,
    Hay,
    Leaves,
    Crowd,
    Count
};

constexpr bool isFacade(Strip strip) { return strip < Strip::Plain; }

/// The sheet's v at `height` (0 the foot, 1 the top) of a strip.
float stripV(Strip strip, float height);

MaterialPtr stripMaterial();

}  // namespace tamrin::scenery
