#include "content/scenes/play_scene.h"

#include "content/art/car/paints.h"
#include "content/art/car/tamrin.h"
#include "content/art/effects/effects.h"
#include "content/cars/player_car.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/services/services.h"
#include "content/sound/sounds.h"
#include "content/weather/weather.h"
#include "data/garage.h"

namespace tamrin {
namespace {

// No match is a normal result: an empty mode means free ride from here on.
std::optional<Mode> modeOfScene() {
    for (const Ladder& ladder : kLadders)
        if (ladder.scene == sceneIndex()) return ladder.mode;
    return std::nullopt;
}

// An empty mode equals none of the modes it is compared with, so free ride drives with the road
// set-up. Water is asked for in free ride and rally only.
Player addPlayerFor(std::optional<Mode> mode, const PlaySceneOptions& options) {
    return addPlayer({.setup = mode == Mode::Drift  ? CarSetup::Drift
                               : mode == Mode::Drag ? CarSetup::Drag
                                                    : CarSetup::Road,
                      .position = options.start.position,
                      .heading = options.start.heading,
                      .water = !mode || mode == Mode::Rally,
                      .orbitView = mode == Mode::Parking,
                      .trackside = options.trackside});
}

void wirePlayer(GAME_MANAGER& game, const Player& player) {
    game.UI = player.hud.UI;
    game.blight1 = player.hud.buttons;
    game.EFFFECT1 = player.vignette;
    game.PC2 = player.vintage;
    game.CAR_OBJ_ = player.car;
    game.CAR_OBJ = player.body;
    game.LIGHT_SMOKE = player.lightSmoke;
    game.HARD_SMOKE = player.hardSmoke;

    for (int paint = 0; paint < kPaintCount; ++paint) game.paints.push_back(carPaint(paint));
    // Liveries count from 1 and paints from 0, so a livery's place in this list is its number less
    // one.
    for (int livery = 1; livery <= kLiveryCount; ++livery)
        game.liveries.push_back(carLivery(livery));
    const TamrinMaterials& materials = tamrinMaterials();
    game.WHEEL = materials.WHEEL;
    game.NORM_WHEEL = materials.NORM_WHEEL;
    game.DIRT_WHEEL = materials.DIRT_WHEEL;
    game.SNOW_WHEEL = materials.SNOW_WHEEL;
    game.GRAZZ = materials.GRAZZ;
    game.GRAZZ2 = materials.GRAZZ2;
    game.GRAZZ3 = materials.GRAZZ3;
}

void giveSoundsAndEffects(GAME_MANAGER& game) {
    game.PHONE_SMS = clip(Sound::message);
    game.CLICK = clip(Sound::click);
    game.START_SND = clip(Sound::countdownBeep);
    game.START_SND2 = clip(Sound::countdownGo);
    // These are the effect functions themselves, not their results: nothing is spawned here.
    game.SUMMER_FX = effects::fallingLeaves;
    game.SNOW_FX = effects::fallingSnow;
}

/// The controller expects every panel in every scene; those that this one lacks stay empty.
void addUnusedPanels(GAME_MANAGER& game) {
    // Has to run after all the builders that add real panels, since a handle that is already set
    // is skipped. A new panel that only some scenes build should join this list, or its handle
    // stays empty in the others.
    for (Wire<Object>* panel :
         {&game.PHONE2, &game.PHONE3, &game.TIME_, &game.START_1, &game.START_2, &game.START_3,
          &game.PARKOVKA_WIN, &game.PARKOVKA_FALIE, &game.PARKOVKA_1_ST, &game.PARKOVKA_2_ST,
          &game.PARKOVKA_3_ST, &game.FALIED, &game.FALIED2, &game.BANDIT_FALIED,
          &game.CAR_DANGER}) {
        if (*panel) continue;
        *panel = game.object().addChild("unused");
        hide(*panel);
    }
}

void addFreeRide(PlayScene& scene) {
    addDamageBar(scene.game, scene.hud);
    addMiniGames(scene.game, scene.hud, scene.panels);
    addRideFailures(scene.game, scene.panels);
    // All three maps get the same welcome, so each has an intro even where no chapter replaces it
    // through setChapterIntro().
    for (const MapCode map : {kSummerMap, kSecondMap, kWinterMap})
        setChapterIntro(scene, map, {{"Tamrin", "Тамрин"}, "directions_car"},
                        {"The tank is full and the road is yours. Keep your phone close: people "
                         "here can always use a driver.",
                         "Бак полон, дорога твоя. Держи телефон под рукой: водитель здесь всегда "
                         "кому-нибудь нужен."});
}

void addCompetition(PlayScene& scene, Mode mode, const DrivingHud& controls) {
    addLevelIntro(scene.game, scene.panels, mode);
    addLevelResults(scene.game, scene.panels, mode);
    if (mode == Mode::Drift) addDriftDisplay(scene.game, scene.hud, scene.flash);
    else addLevelClock(scene.game, scene.hud, mode);
    // In the other modes gateCounter stays null, so only the racing and rally scenes may
    // dereference it.
    if (mode == Mode::Racing || mode == Mode::Rally) scene.gateCounter = &addGateCounter(scene.hud);
    // Dereferences both the shift-up control and its Image, so the drag set-up's HUD must supply
    // them.
    if (mode == Mode::Drag) addShiftLight(scene.hud, *controls.shiftUp->object().get<Image>());
    addStartLights(scene.game, scene.hud);
}

}  // namespace

PlayScene buildPlayScene(const PlaySceneOptions& options) {
    const std::optional<Mode> mode = modeOfScene();
    auto& game = Object::create("GAME_MANAGMENT").add<GAME_MANAGER>();
    const Player player = addPlayerFor(mode, options);
    // The members are references, so they are bound once here, in the order that PlayScene
    // declares them; a new member needs its value at the same place. gateCounter is left to its
    // default of null.
    PlayScene scene{game,
                    *player.car,
                    *player.camera,
                    *player.hud.UI,
                    kit::canvas("Panels", kit::kPanelLayer),
                    Object::create("Animals"),
                    addFlash("Flash")};
    wirePlayer(game, player);
    giveSoundsAndEffects(game);
    game.ANIMALS = scene.animals;
    game.LAODING = kit::loadingPanel("LAODING");
    // Drag keeps its own sky because buildDragScene() fills a DRAG_WEATHER with a rain and a night
    // sky.
    addWeather(scene.camera, {.animals = scene.animals, .ownSky = mode == Mode::Drag});

    addHudButtons(game, scene.hud);
    addRadio(scene.hud, kit::at(kit::kTopRight, {60, 60}, {16, 14}));
    addPlayAdverts(scene.hud.child("nitro"));
    addExperience(scene.hud, scene.panels);
    // Layer 15 puts the phone over the panels at 10 and still under the loading screen at 50.
    addPhoneMenu(game, kit::canvas("Phone", kit::kPanelLayer + 5));
    // Both branches write into this local scene, and the gate counter is set there, so they must
    // run before it is returned.
    if (mode) addCompetition(scene, *mode, player.hud);
    else addFreeRide(scene);
    addUnusedPanels(game);
    return scene;
}

void setChapterIntro(PlayScene& scene, MapCode map, kit::Sender sender, Words message) {
    addChapterIntro(scene.game, scene.panels, map, std::move(sender), std::move(message));
}

}  // namespace tamrin
