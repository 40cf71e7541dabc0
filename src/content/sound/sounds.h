// Every sound of the game but the radio's.
#pragma once

#include "platform/audio/audio.h"

namespace tamrin {

/// "Loop" marks a clip that is made to repeat without a seam.
enum class Sound {
    // The car.
    engineOn,   ///< loop: under load
    engineOff,  ///< loop: coasting and idling
    engineStart,
    gearShift1,
    gearShift2,
    gearShift3,
    crash1,
    crash2,
    crash3,
    glass,
    landing1,
    landing2,
    wind,          ///< loop
    brake,         ///< loop
    skidAsphalt,   ///< loop
    skidGrass,     ///< loop
    skidSand,      ///< loop: dirt too
    skidSnow,      ///< loop
    skidIce,       ///< loop
    skidIceDrift,  ///< loop
    horn,          ///< loop
    indicator,     ///< loop: one tick and one tock in 0.8 s
    nitro,         ///< loop
    waterSplash,   ///< loop
    mudSplash,     ///< loop
    carDoor,

    // The world.
    siren,          ///< loop
    trafficEngine,  ///< loop
    ambienceDay,    ///< loop: birds
    ambienceRain,   ///< loop
    ambienceSnow,   ///< loop: cold wind
    ambienceFog,    ///< loop
    ambienceNight,  ///< loop: insects
    fire,           ///< loop
    aircraft,       ///< loop
    crowd,          ///< loop
    knock,          ///< a cone, a crate or a fence is hit
    bottleThrow,    ///< thrown, broken and alight

    // Voices.
    cow,
    sheep,
    pig,
    horse,
    dog,
    hen,
    deer,
    crow,
    pasture,  ///< loop: a cow now and then
    yelp,
    shout,

    // Screens.
    click,
    refusal,
    launch,
    unlock,
    paint,
    accept,
    message,
    ok,
    notice,
    achievement,
    tuningNoise,

    // Play.
    countdownBeep,
    countdownGo,
    gate,
    finish,
    stepComplete,
    driftBank,
    driftBonus,
    pickup,
    book,
    puzzle,
    repair,
    levelUp,

    // Music, baked by the build.
    stingerStepDone,  ///< a mission's MUSIC_1
    stingerSetOff,    ///< a mission's MUSIC_2
    menuTheme,        ///< loop
};

/// Cheap: no samples are made until the clip is heard. The same sound is always the same pointer.
ClipPtr clip(Sound sound);

/// The takes of sounds that are drawn at random.
std::vector<ClipPtr> gearShiftTakes();
std::vector<ClipPtr> crashTakes();
std::vector<ClipPtr> landingTakes();

}  // namespace tamrin
