// How each effect is made. A recipe fills a silent wave; its length, shape and level are set in
// effects.cpp.
#pragma once

#include "content/sound/synth/wave.h"

namespace tamrin::synth {

using Recipe = void(Wave&, Dice&);

/// How often the engine loops fire at pitch 1: a four-cylinder at 2400 rpm.
inline constexpr double kFiringHertz = 80;

// engine.cpp
Recipe engineOn, engineOff, engineStart, trafficEngine, aircraft;
// car.cpp
Recipe wind, brake, skidAsphalt, skidGrass, skidSand, skidSnow, skidIce, skidIceDrift;
Recipe horn, siren, indicator, nitro, waterSplash, mudSplash;
// impacts.cpp
Recipe gearShift, crash, glass, landing, carDoor, knock, bottleThrow;
// ambience.cpp
Recipe ambienceDay, ambienceRain, ambienceSnow, ambienceFog, ambienceNight, fire;
// voices.cpp
Recipe cow, sheep, pig, horse, dog, hen, deer, crow, pasture, yelp, shout, crowd;
// signals.cpp
Recipe click, refusal, launch, unlock, paint, accept, message, ok, notice, achievement, tuningNoise;
Recipe countdownBeep, countdownGo, gate, finish, stepComplete, driftBank, driftBonus, pickup, book,
    puzzle, repair, levelUp;

}  // namespace tamrin::synth
