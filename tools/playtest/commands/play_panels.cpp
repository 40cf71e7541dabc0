// Every panel of the play scenes in both languages: pictured, and checked for fit.

#include "play/game_manager.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

// Pictures the intro and the result of level 12 in three modes, each in a workbench of its own,
// then the pause menu and a failure on parking level 3.
void visitCompetitionPanels(const WorkbenchOptions& options, LanguageCode language,
                            const TakeShot& look) {
    for (const Mode mode : {Mode::Parking, Mode::Drift, Mode::Drag}) {
        Workbench bench(options);
        jumpToLevel(bench, mode, 12, language);
        bench.frames(10);
        look(bench, fmt::format("{}_intro", ladderOf(mode).name));
        driveLevel(bench, mode, 12);
        bench.frames(10);
        look(bench, fmt::format("{}_result", ladderOf(mode).name));
    }
    Workbench bench(options);
    jumpToLevel(bench, Mode::Parking, 3, language);
    bench.tap("CLOSE_SMS");
    bench.frames(150);
    look(bench, "start_lights");
    // The order matters: each button must be within reach after the one before it. Those ending in
    // _NO or _BACK, and CLOSE_PHONE, only lead back, so ten taps give five pictures.
    for (const char* button :
         {"PAUSE", "RESTART_PHONE", "RESTART_PHONE_NO", "MAINMENU_PHONE", "MAINMENU_PHONE_NO",
          "QUIT_PHONE", "QUIT_PHONE_NO", "FOTO_MODE", "FOTO_MODE_BACK", "CLOSE_PHONE"}) {
        bench.tap(button);
        bench.frames(10);
        const std::string name = button;
        if (!name.ends_with("_NO") && !name.ends_with("_BACK") && name != "CLOSE_PHONE")
            look(bench, name);
    }
    // Holds the pedal without steering until the level is over, or for 1200 frames at most.
    bench.hold("gas");
    bench.runUntil(levelOver, 1200);
    bench.frames(10);
    look(bench, "failure");
}

void visitFreeRidePanels(const WorkbenchOptions& options, LanguageCode language,
                         const TakeShot& look) {
    Workbench bench(options);
    bench.skipFirstLaunch();
    // The language goes both into the save and into the shared menu state. This and the settings
    // below are written before the scene loads, so that it starts with them.
    keys::LANGUAGE.set(shared.MENU_MANAGER.LANGUNAGE = language);
    shared.MENU_MANAGER.WEATHER = kSunny;
    keys::MAP.set(kWinterMap);
    keys::STORY.set(0);
    keys::XP.set(1);
    loadScene(kFreeRideScene);
    const auto after = [&](int frames, const char* name) {
        bench.frames(frames);
        look(bench, name);
    };
    bench.tapWhenReachable("UPGRADE_ENGINE");
    after(10, "level_up");
    bench.tap("CLOSE_UPGARDE_PANEL");
    bench.tapWhenReachable("SHOW_PANEL");
    bench.frames(30);
    // Written directly, which spares the visit a crash to bring the damage up.
    shared.GAME_MANAGER.CAR_LEVEL_ = 0.2f;
    after(90, "experience_and_damage");

    auto& zone = shared.MINIGAME_ZONE;
    // Raising the flag brings the offer without a drive to the zone.
    zone.IN_DRIFT_ZONE = true;
    after(10, "ice_drift_offer");
    bench.tap("START_DRIFT");
    after(150, "mini_game_countdown");
    after(400, "ice_drift_run");
    // The run is over when time stands still, which is why this waits on the time scale; 13000
    // frames is the limit.
    bench.runUntil([&] { return timeScale() == 0; }, 13000);
    after(10, "ice_drift_result");
    bench.tap("CLOSE_DRIFT");

    zone.IN_RALLY_ZONE = true;
    after(10, "winter_rally_offer");
    bench.tap("START_RALLY");
    after(400, "winter_rally_run");
    // Sets the lap count by hand instead of driving the laps, so the result comes at once.
    shared.GAME_MANAGER.RALLY_LAP = 6;
    after(10, "winter_rally_result");
    bench.tap("CLOSE_RALLY");

    GAME_MANAGER& game = *find<GAME_MANAGER>();
    // These panels are shown directly, not brought about by play. Each is hidden again before the
    // next, so that no picture holds two.
    for (const Ref<Object>& panel :
         std::initializer_list<Ref<Object>>{game.FALIED, game.FALIED2, game.BANDIT_FALIED}) {
        game.freezeWorld();
        shared.GAME_MANAGER.PARKOVKA_FALIED = kRaised;
        show(panel);
        after(10, panel->name.c_str());
        hide(panel);
    }
}

// Wraps the callback so that both visits get names with a prefix and a language, such as
// play_parking_intro_en.
void visitPanels(const WorkbenchOptions& options, const TakeShot& look) {
    for (const LanguageCode language : {kEnglish, kRussian}) {
        const TakeShot named = [&](Workbench& bench, const std::string& name) {
            look(bench, fmt::format("play_{}_{}", name, language == kRussian ? "ru" : "en"));
        };
        visitCompetitionPanels(options, language, named);
        visitFreeRidePanels(options, language, named);
    }
}

// Takes the same walk as the pictures, with a layout check in place of the camera, so a panel
// added to a visit is audited too. A narrow and a very wide screen stand for the two extremes.
void auditPanels(const WorkbenchOptions& options, const ReportProblem& report) {
    for (const glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{2520, 1080}}) {
        WorkbenchOptions sized = options;
        sized.size = size;
        visitPanels(sized, [&](Workbench& /*bench*/, const std::string& name) {
            reportLayoutProblems(report, name);
        });
    }
}

const GallerySet kPanelShots{"play_panels", visitPanels};
const AuditCheck kPanelAudit{"play_panels", kFreeRideScene, auditPanels};

}  // namespace
}  // namespace tamrin
