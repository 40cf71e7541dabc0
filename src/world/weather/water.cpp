/*
 * Turns the car's height and speed into splashes, a water warning and the drowning flag, and keeps
 * a shared flag for dirt zones that the car reads for its dirt splashes. It also picks the water
 * material for the weather and scrolls a texture.
 */
#include "world/weather/water.h"

#include "data/blackboard.h"
#include "data/tags.h"
#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

// km/h.
constexpr float kWaterSplashSpeed = 10;
constexpr float kDirtSplashSpeed = 11;

void setSplashing(const std::array<Object*, 4>& splashes, bool splashing) {
    // Only the first splash of a set is asked for a sound, so four wheels do not play it four
    // times over.
    if (auto* sound = splashes[0]->get<AudioSource>()) sound->setEnabled(splashing);
    for (const Object* splash : splashes)
        if (auto* spray = splash->get<ParticleSystem>()) splashing ? spray->play() : spray->stop();
}

}  // namespace

void WATER_CONTROL::splashWater(bool splashing) {
    setSplashing({&*WATER_FX1, &*WATER_FX2, &*WATER_FX3, &*WATER_FX4}, splashing);
}
void WATER_CONTROL::splashDirt(bool splashing) {
    setSplashing({&*DIRT_FX1, &*DIRT_FX2, &*DIRT_FX3, &*DIRT_FX4}, splashing);
}

void WATER_CONTROL::onCreate() {
    hide(WATER_LEVEL);
    shared.WATER_CONTROL.WATER_FALIED = 0;
    splashWater(false);
    splashDirt(false);
}

void WATER_CONTROL::onLateFrame() {
    if (shared.LOCATION_MANAGER.CURRENT_MAP != kSecondMap && sceneIndex() != kRallyScene) return;
    if (!everyNthFrame(25)) return;

    const float height = object().localPosition().y;
    // Nothing here clears the flag again before the next onCreate(), so climbing out does not undo
    // drowning. At a height of 10 the warning shows; at 9.7 the flag is set and the warning goes.
    if (height < kDrowningHeight) shared.WATER_CONTROL.WATER_FALIED = 1;
    setShown(WATER_LEVEL, shared.WATER_CONTROL.WATER_FALIED == 0 && height < kWarningHeight);

    splashDirt(shared.DIRT_ZONE.GRAZZ && playerSpeed() > kDirtSplashSpeed);
    const bool fording = playerSpeed() > kWaterSplashSpeed && height < kSplashHeight &&
                         !shared.VHCCarControllerV2.GEAR;
    shared.VHCCarControllerV2.IN_WATER = fording;
    splashWater(fording);
}

void DIRT_ZONE::onFirstFrame() { shared.DIRT_ZONE.GRAZZ = false; }

// Set for as long as the car stays inside, not just on entry: where two zones overlap, leaving one
// clears the shared flag only until the other sets it again.
void DIRT_ZONE::onTriggerStay(Collider& other) {
    if (isPlayer(other)) shared.DIRT_ZONE.GRAZZ = true;
}

void DIRT_ZONE::onTriggerExit(Collider& other) {
    if (isPlayer(other)) shared.DIRT_ZONE.GRAZZ = false;
}

void water_changer::onFirstFrame() {
    if (auto* surface = object().get<MeshRenderer>())
        surface->material = shared.MENU_MANAGER.WEATHER == kSunny ? day : night;
}

void line::onLateFrame() {
    // The remainder keeps the offset below 1, so it does not lose precision as time adds up: 0.99
    // plus 0.02 gives 0.01.
    gg = std::fmod(gg + frameTime(), 1.f);
    if (auto* renderer = object().get<MeshRenderer>())
        renderer->ownMaterial().textureOffset = {gg, 0};
}

}  // namespace tamrin
