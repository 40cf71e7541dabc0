#pragma once

// Particle effects and glows. Each adds its components to the given object, so each is also a
// Template.

#include "platform/render/light.h"
#include "platform/render/particles.h"

namespace tamrin::effects {

// On a wheel, whose pose they take. They start with `emitting` off.
ParticleSystem& asphaltSmoke(Object& wheel);
ParticleSystem& sandDust(Object& wheel);
ParticleSystem& grassDust(Object& wheel);
ParticleSystem& snowSpray(Object& wheel);
ParticleSystem& iceSpray(Object& wheel);

// Thrown along the object's forward axis: turn it to point out of the pipe, or up and back from a
// wheel.

/// Made for start sizes of 3 to 5 and start speeds of 1 to 5.
ParticleSystem& exhaust(Object& pipe);
ParticleSystem& nitroFlame(Object& pipe);
ParticleSystem& waterSplash(Object& object);
ParticleSystem& dirtSplash(Object& object);
/// One burst each time it is played.
ParticleSystem& sparks(Object& object);

// These rise from the object, however it is turned, for as long as it is shown.
void lightEngineSmoke(Object& bonnet);
void heavyEngineSmoke(Object& bonnet);
void chimneySmoke(Object& chimney);
/// Flames, smoke and glow; `size` is the metres across of what burns: 1 for a camp fire, 8 for a
/// house.
void fire(Object& object, float size = 1);

// A shower from a tree that was hit, at the point of contact. The object destroys itself.
void fallingLeaves(Object& object);
void fallingSnow(Object& object);

/// The halo of a lamp, `size` metres across. It lights nothing.
Light& flare(Object& lamp, Color color, float size);
/// The beam of a car's headlights, along the object's forward axis. One, between the lamps, serves
/// for both.
Light& headlightBeam(Object& object);

}  // namespace tamrin::effects
