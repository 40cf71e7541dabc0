// The engine, the wind and the brakes as they are heard.

#include "data/blackboard.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

constexpr float kMostOffLoadVolume = 0.5f;

/// A silent source, placed in the world, on a new child of `holder`.
AudioSource& NewAudioSource(Object& holder, const std::string& name, const ClipPtr& clip,
                            float maxDistance) {
    auto& source = holder.addChild(name).add<AudioSource>();
    source.clip = clip;
    source.spatialBlend = 1;
    source.minDistance = 5;
    source.maxDistance = maxDistance;
    source.setVolume(0);
    return source;
}

}  // namespace

// Makes the looping sources once; the update methods then only change volume and pitch. All begin
// at volume 0, so starting them makes no noise.
void VHCCarControllerV2::createSounds() {
    const auto loop = [this](const char* name, const ClipPtr& clip, float maxDistance) {
        AudioSource& source = NewAudioSource(*allAudioSources, name, clip, maxDistance);
        source.loop = true;
        // Undoes the placing in the world done by NewAudioSource, so these loops do not fade with
        // distance.
        source.spatialBlend = 0;
        return Ref<AudioSource>{source};
    };
    engineSoundOn = loop("Engine Sound On AudioSource", engineClipOn, 100);
    engineSoundOff = loop("Engine Sound Off AudioSource", engineClipOff, 100);
    windSound = loop("Wind Sound AudioSource", windClip, 10);
    brakeSound = loop("Brake Sound AudioSource", brakeClip, 10);
    skidSound = loop("Skid Sound AudioSource", asphaltSkidClip, 50);
    // This one loop is put back in the world, unlike the rest.
    engineSoundOff->spatialBlend = 1;
    skidSound->dopplerLevel = 0;
    // The skid sound is left out, because soundSkid starts and stops it.
    for (const auto* source : {&engineSoundOn, &engineSoundOff, &windSound, &brakeSound}) {
        (*source)->playsWhenEnabled = true;
        (*source)->play();
    }
}

// Gives each sound a source of its own, so that several can overlap, and removes it when the clip
// has run its length. Without a clip it does nothing.
void VHCCarControllerV2::playOnce(const std::string& name, const ClipPtr& clip, float volume,
                                  float maxDistance) {
    if (!clip || !allAudioSources) return;
    AudioSource& source = NewAudioSource(*allAudioSources, name, clip, maxDistance);
    source.setVolume(volume);
    source.play();
    destroyAfter(source.object(), clip->length);
}

void VHCCarControllerV2::updateEngineSounds() {
    // Only the player's car has createSounds run on it; others stop here.
    if (!engineSoundOn || !engineSoundOff) return;
    // The lower limit shrinks with the fuel, so an engine without fuel can fall silent.
    const float quietest = minEngineSoundVolume * fuelInput;
    // With an automatic the two loops cross over: a pedal at 0.7 leaves 0.3 for the off-load one.
    // With a manual it stays at 1 before the fuel and the cap of 0.5 are applied.
    const float offLoad = automaticGear ? 1 - drivingPedal() : 1;
    engineSoundOn->setVolume(clamp(drivingPedal(), quietest, maxEngineSoundVolume));
    engineSoundOff->setVolume(clamp(offLoad * fuelInput, quietest, kMostOffLoadVolume));
    // Both loops share one pitch, or they would drift apart as they cross over. It rises with the
    // revs and is 0 with the engine off.
    engineSoundOn->pitch = engineSoundOff->pitch =
        engineRunning
            ? lerp(minEngineSoundPitch * fuelInput, maxEngineSoundPitch, engineRPM / maxEngineRPM)
            : 0;
}

// Uses the loops without a check, so createSounds must have run first.
void VHCCarControllerV2::updateWindAndBrakeSounds() {
    windSound->setVolume(lerp(0, maxWindSoundVolume, speed / maxspeed));
    windSound->pitch = chance().real(0.9f, 1.1f);

    const bool inWater = shared.VHCCarControllerV2.IN_WATER == 1;
    // The front wheels' mean torque as a share of full braking: 1250 on each with a brake of 2500
    // gives 0.5. The clamp is needed for the much larger parking torque.
    const float pressure = clamp01(
        (FrontLeftWheelCollider->brakeTorque + FrontRightWheelCollider->brakeTorque) / (2 * brake));
    // The squeal fades as the wheel slows: 25 rpm halves it, and a wheel standing or rolling
    // backward makes none.
    const float squeal = pressure * clamp01(FrontLeftWheelCollider->rpm() / 50);
    const bool muffled = reverseGear || shared.DIRT_ZONE.GRAZZ || inWater;
    brakeSound->setVolume(muffled ? 0 : maxBrakeSoundVolume * squeal);
    // Overrides whatever volume soundSkid has set, as tyres make no skid sound in water.
    if (inWater) skidSound->setVolume(0);
}

}  // namespace tamrin
