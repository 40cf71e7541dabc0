#pragma once

// Patterns and pictures that liveries are put together from. Lengths are metres.

#include "content/art/coachwork/skin.h"

namespace tamrin::motif {

using Palette = std::vector<Color>;

// Over the whole car. The first colour is the ground.
void camouflage(Skin& skin, const Palette& palette, Vec2 blobSize, int seed);
void splinters(Skin& skin, const Palette& palette, Vec2 size, int seed);
/// Square cells, in clouds of the palette's colours.
void mosaic(Skin& skin, const Palette& palette, float cell);
/// Strews `count` upright pictures over each view; `draw` fills a circle of radius 1.
void scatter(Skin& skin, int count, float smallest, float largest,
             const std::function<void(Painter&)>& draw);
/// From one colour at the tail to another at the nose.
void fade(Skin& skin, Color tail, Color nose);
/// A number on the front doors and the roof.
void raceNumber(Skin& skin, std::string_view number, Color ink, Color plate, float cornerRadius);

// On one view.
/// Tongues that start between two points and lick towards the tail.
void flames(Painter& p, Vec2 from, Vec2 to, float length, int tongues);
void chequers(Painter& p, Vec2 corner, int columns, int rows, float cell, Color color);
/// Slanting bars over a rectangle.
void hatching(Painter& p, Vec2 corner, Vec2 size, float pitch, Color color);
/// A bar across a flank, leaning forwards by `lean` for each metre of height.
void slash(Painter& p, float z, float width, float lean, Color color);

// Upright pictures within a circle of radius 1.
void skull(Painter& p);
void snowflake(Painter& p, Color color);
void spruce(Painter& p, Color color);
void hazardSign(Painter& p, Color ink, Color ground);
void splat(Painter& p, Color color, int seed);
/// Rows of '#' and ' ' as square dots.
void sprite(Painter& p, const std::vector<std::string_view>& rows, Color color);

}  // namespace tamrin::motif
