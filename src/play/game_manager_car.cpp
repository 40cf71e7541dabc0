// The look of the player's car: paint, damage and dirt.

#include "data/garage.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphics.h"
#include "play/game_manager.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

// Dirt levels and car condition are kept in this shared state, and the overlays and the bar are
// redrawn from it.
auto& game = shared.GAME_MANAGER;

constexpr float kWorstCondition = 0.08f;
constexpr float kWornBelow = 0.5f;
constexpr float kWreckedBelow = 0.25f;

constexpr Color kMud{0.2f, 0.1f, 0};
// Both limits lie above 1, so a fully dirty car must first lose the excess before its overlays
// turn less than opaque.
constexpr float kMostMud = 1.5f;
constexpr float kMostDust = 2;
constexpr float kCleanBelow = 0.01f;

/// Dirt lost each second in water, on top of the usual.
float washRate() { return shared.VHCCarControllerV2.IN_WATER == 1 ? 10 : 0; }

// Gives null for an index outside the list, which paintCar takes as "leave the car as it is".
TexturePtr entryOf(const std::vector<TexturePtr>& textures, int index) {
    return index >= 0 && index < std::ssize(textures) ? textures[index] : nullptr;
}

}  // namespace

// Livery 0 means plain paint. Other liveries count from 1, so livery 3 uses liveries[2].
void GAME_MANAGER::paintCar() {
    const int paint = shared.MENU_MANAGER.CAR_COLOR = keys::COLOR.get();
    const int livery = shared.MENU_MANAGER.STYLES_ = keys::STYLE.get();
    TexturePtr texture;
    if (livery != 0) texture = entryOf(liveries, livery - 1);
    else if (const std::optional<PaintId> shown = paintOf(paint)) texture = entryOf(paints, *shown);
    auto* body = CAR_OBJ->get<MeshRenderer>();
    if (!texture || !body) return;
    Material& material = body->ownMaterial();
    material.mainTexture = material.glossTexture = texture;
}

// Clearing the zone flag matters as much as zeroing the levels: with it set, gatherBodyDirt would
// soil the car again on its next run.
void GAME_MANAGER::washCar() {
    shared.DIRT_ZONE.GRAZZ = false;
    game.grazz_alpha = game.grazz_alpha2 = game.grazz_alpha3 = 0;
    GRAZZ->color = GRAZZ2->color = kWhite.withAlpha(0);
    GRAZZ3->color = kMud.withAlpha(0);
    WHEEL->mainTexture = NORM_WHEEL;
}

// The tests are strict: a condition of exactly 0.5 still shows white without smoke, 0.3 gives
// yellow and light smoke, 0.2 gives red, heavy smoke and the danger sign.
void GAME_MANAGER::showDamage() {
    if (!CAR_LEVEL_IMG || !everyNthFrame(40)) return;
    const float condition = game.CAR_LEVEL_ = std::max(game.CAR_LEVEL_, kWorstCondition);
    const bool worn = condition < kWornBelow;
    const bool wrecked = condition < kWreckedBelow;
    CAR_LEVEL_IMG->fill = condition;
    CAR_LEVEL_IMG->color = wrecked ? Color{1, 0, 0} : worn ? Color{1, 1, 0} : kWhite;
    setShown(CAR_DANGER, wrecked);
    setShown(LIGHT_SMOKE, worn && !wrecked);
    setShown(HARD_SMOKE, wrecked);
}

// The fades take off one frame's time only every so many frames, so dirt stays for a good while.

void GAME_MANAGER::fadeTyreDirt() {
    if (game.grazz_alpha <= 0 || !everyNthFrame(35)) return;
    WHEEL->mainTexture =
        shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap ? SNOW_WHEEL : DIRT_WHEEL;
    GRAZZ->color = kWhite.withAlpha(game.grazz_alpha);
    // Averages 0.5 / 35 a second at any frame rate, so a level of 1 lasts about 70 seconds, or a
    // little over 3 in water (10.5 / 35).
    game.grazz_alpha -= (0.5f + washRate()) * frameTime();
    if (game.grazz_alpha >= kCleanBelow) return;
    // The clean wheel must go back on here, as the guard at the top returns from then on and would
    // leave the dirty one in place.
    WHEEL->mainTexture = NORM_WHEEL;
    GRAZZ->color.a = game.grazz_alpha = 0;
}

// Mud builds by 2 a second and is full after 0.75 seconds; dust builds by a third a second and
// needs 6.
void GAME_MANAGER::gatherBodyDirt() {
    if (playerSpeed() <= 5 || !shared.DIRT_ZONE.GRAZZ) return;
    if (shared.MENU_MANAGER.VIBRATOR == 1 && everyNthFrame(15))
        vibrate(chance().integer(10, 40), 0);
    GRAZZ3->color = kMud.withAlpha(game.grazz_alpha3);
    game.grazz_alpha3 = std::min(game.grazz_alpha3 + 2 * frameTime(), kMostMud);
    game.grazz_alpha2 = std::min(game.grazz_alpha2 + frameTime() / 3, kMostDust);
}

void GAME_MANAGER::fadeBodyDirt() {
    if (game.grazz_alpha2 <= 0 || !everyNthFrame(30)) return;
    GRAZZ3->color = kMud.withAlpha(game.grazz_alpha3);
    GRAZZ2->color = kWhite.withAlpha(game.grazz_alpha2);
    // Only mud feels the weather: outside sunshine it goes nine times as fast on dry ground (9 a
    // second against 1), while dust keeps its rate.
    const float weatherRate = shared.MENU_MANAGER.WEATHER == kSunny ? 0 : 8;
    game.grazz_alpha2 -= (0.5f + washRate()) * frameTime();
    game.grazz_alpha3 -= (1 + weatherRate + washRate()) * frameTime();
    if (game.grazz_alpha2 >= kCleanBelow) return;
    GRAZZ2->color.a = GRAZZ3->color.a = game.grazz_alpha2 = game.grazz_alpha3 = 0;
}

}  // namespace tamrin
