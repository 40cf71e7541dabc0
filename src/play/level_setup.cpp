/*
 * Prepares a competition scene for the level in PARKOVKA_LEVEL_ID. LimitTable publishes the place
 * limits, the selectors show that level's object, and RouteSelector also moves the car to its
 * start marker. After that, RouteSelector fades the flash that each gate starts through ALPHA2.
 */
#include "play/level_setup.h"

#include "data/place_limits.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;

constexpr Color kFlashGreen{0, 1, 0};

// Levels count from 1, so level 1 takes byLevel[0]; a level outside the list gives null.
Ref<Object> chosenOf(const std::vector<Ref<Object>>& byLevel) {
    const int level = game.PARKOVKA_LEVEL_ID;
    return level >= 1 && level <= std::ssize(byLevel) ? byLevel[level - 1] : nullptr;
}

float& gateFlash() {
    return (sceneIndex() == kRallyScene ? shared.RALLY_MODE : shared.RACING_MODE).ALPHA2;
}

}  // namespace

// Without a valid level the component's own values are published instead. An object named 1, 2 or
// 3 also writes its limit into its Text.
void LimitTable::onCreate() {
    if (const int level = game.PARKOVKA_LEVEL_ID; isLevel(level)) {
        const PlaceLimits limits = placeLimits(mode_, level);
        PARKOVKA_1_TIME = limits.first;
        PARKOVKA_2_TIME = limits.second;
        PARKOVKA_3_TIME = limits.third;
        if (mode_ == Mode::Drift) shared.TIMER2.SEC_ID = driftRunSeconds(level);
    }
    game.PARKOVKA_1_TIME_ = PARKOVKA_1_TIME;
    game.PARKOVKA_2_TIME_ = PARKOVKA_2_TIME;
    game.PARKOVKA_3_TIME_ = PARKOVKA_3_TIME;
    for (const auto& [name, limit] :
         {std::pair{"1", PARKOVKA_1_TIME}, {"2", PARKOVKA_2_TIME}, {"3", PARKOVKA_3_TIME}})
        if (object().name == name) object().get<Text>()->text = std::to_string(limit);
}

void LevelSelector::onCreate() { show(chosenOf(LEVELS)); }

// The flash is zeroed first, so one left from an earlier run does not show. With no marker for the
// level the car stays where the scene put it.
void RouteSelector::onCreate() {
    gateFlash() = 0;
    FX->color = kFlashGreen.withAlpha(0);
    LevelSelector::onCreate();
    const Ref<Object> marker = chosenOf(POSITIONS);
    if (!marker) return;
    PLAYER_CAR->setLocalPosition(marker->localPosition());
    PLAYER_CAR->setLocalRotation(marker->localRotation());
    if (auto* look = marker->get<MeshRenderer>()) look->setEnabled(false);
}

// A race's flash is cut off at 0.1, a rally's fades all the way. Neither leaves a faint tint over
// the view once it has faded.
void RouteSelector::onLateFrame() {
    fadeFlash(*FX, gateFlash(), sceneIndex() == kRallyScene ? 0 : 0.1f);
}

// From the 0.5 a gate sets, a race flash lasts about 0.4 seconds, down to 0.1, and a rally flash
// about 0.5.
void fadeFlash(SpriteRenderer& sprite, float& opacity, float cutOff) {
    if (opacity <= 0) return;
    sprite.color = kFlashGreen.withAlpha(opacity);
    opacity -= frameTime();
    if (opacity < cutOff) sprite.color.a = opacity = 0;
}

void DRAG_WEATHER::onCreate() {
    RND = chance().integer(0, 2);
    renderSettings().sky = raining() ? RAIN : NIGHT;
    setShown(RAIN_FX, raining());
}

// Outside free drift the component switches itself off and the three objects stay as they are.
void DRIFT_FREE::onCreate() {
    if (game.DRIFT_FREE != 1) return setEnabled(false);
    hide(OBJ);
    hide(OBJ2);
    hide(OBJ3);
}

}  // namespace tamrin
