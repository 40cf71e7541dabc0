// Parts that many buildings share.
#pragma once

#include "content/art/scenery/mason.h"

namespace tamrin::scenery {

constexpr float kFloorLevel = 0.5f;  // the top of the plinth

/// A plinth, solid walls and their collider. Gives the height of the eaves.
float storeys(Mason& m, Plan plan, float count, Coat frontAndBack, Coat ends);
float storeys(Mason& m, Plan plan, float count, Coat coat);

/// A moulding that runs round the walls.
void cornice(Mason& m, Plan plan, float height, Coat coat = kTrim);

void flatRoof(Mason& m, Plan plan, float eaves, Coat parapet = kConcrete);
/// The ridge runs along x.
void gableRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, Coat gable,
               float overhang = 0.45f);
/// The ridge runs along z, so that the gable faces the street.
void frontGableRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, Coat gable,
                    float overhang = 0.45f);
/// Slopes on all four sides; a pyramid over a square.
void hipRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, float overhang = 0.5f);
/// One slope, which falls towards the back.
void leanRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, Coat wall);

void chimneyStack(Mason& m, float x, float z, float bottom, float top);
void roofVents(Mason& m, Plan plan, float eaves);
/// A drum, an onion dome and a cross.
void onionDome(Mason& m, Vec3 base, float radius, Coat drum, Coat dome);

/// A door in the wall at `z`, with a step and a canopy.
void entrance(Mason& m, float x, float z, Picture door, Coat canopy = kConcrete);
/// Steps, columns and a pediment before the wall at `z`.
void portico(Mason& m, float z, int columns, float height, Coat roof);
void nameBoard(Mason& m, Name name, Vec3 centre, float width);
void awning(Mason& m, float x, float z, float width, float height, unsigned colour);
/// `count` windows spread over a wall `width` wide at `z`.
void windowRow(Mason& m, Picture window, int count, float width, float z, float height, Vec2 size);
/// Four legs that lean inwards, with cross braces.
void trestle(Mason& m, float footWidth, float topWidth, float bottom, float top, int tiers,
             Coat coat);
/// Posts and a handrail round a platform.
void balustrade(Mason& m, Plan plan, float floor, unsigned tint);
void fairyLights(Mason& m, Vec3 from, Vec3 to);
void flagPole(Mason& m, Vec3 foot, float height, unsigned colour, float thickness = 0.11f);

}  // namespace tamrin::scenery
