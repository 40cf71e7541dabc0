// Every screen of the game, in both languages and at four sizes.

#include <set>

#include "data/tips.h"
#include "menu/language.h"
#include "menu/tips.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"
#include "platform/ui/inspection.h"
#include "playtest/autopilot/levels.h"
#include "playtest/menu_walk.h"

namespace tamrin {
namespace {

const Vec2 kSizes[] = {{800, 480}, {1024, 768}, {1280, 720}, {2520, 1080}};

/// A hidden part with nothing in it may be one that is built when it is first shown.
void buildLazyPanels() {
    for (Canvas* canvas : findAll<Canvas>())
        for (Object* part : canvas->object().subtree()) {
            if (part->activeSelf() || !part->children().empty()) continue;
            show(part);
            hide(part);
        }
}

/// Reports each problem once, with the first size at which it shows.
class Inspector {
public:
    explicit Inspector(const ReportProblem& report) : report_(report) {}

    void checkScreen() {
        atEverySize([] { return ui::layoutProblems(); });
    }

    /// Panels that only playing would bring up are laid out where they hide.
    void checkHiddenPanels() {
        buildLazyPanels();
        for (LANG_CHANGE* caption : findAll<LANG_CHANGE>(true)) {
            checkWords(*caption);
            caption->onCreate();
        }
        for (Canvas* canvas : findAll<Canvas>(true))
            for (Object* part : canvas->object().subtree())
                if (!part->activeSelf()) atEverySize([part] { return ui::layoutProblems(*part); });
    }

private:
    void note(const std::string& problem, const std::string& where = {}) {
        std::string line = problem + where;
        std::ranges::replace(line, '\n', ' ');
        if (seen_.insert(problem).second) report_(line);
    }

    void atEverySize(const std::function<std::vector<std::string>()>& problems) {
        const Vec2 own = device::screenSize();
        for (const Vec2 size : kSizes) {
            device::state().screenSize = size;
            for (const std::string& problem : problems())
                note(problem, fmt::format(" at {}x{}", size.x, size.y));
        }
        device::state().screenSize = own;
    }

    /// Figures and abbreviations may read the same in both languages; words may not.
    void checkWords(const LANG_CHANGE& caption) {
        const bool wordy =
            std::ranges::any_of(caption.ENG, [](char c) { return c >= 'a' && c <= 'z'; });
        if (caption.ENG.empty() != caption.RUS.empty() || (wordy && caption.ENG == caption.RUS))
            note("the caption \"" + caption.ENG + caption.RUS + "\" lacks a language");
    }

    const ReportProblem& report_;
    std::set<std::string> seen_;
};

/// On the loading panel, which must be up.
void checkEveryTip(Inspector& inspector) {
    Text& line = *find<SOVET>()->object().get<Text>();
    for (const Words& tip : kTips) {
        line.text = tip.current();
        inspector.checkScreen();
    }
}

void auditMenu(const WorkbenchOptions& options, const ReportProblem& report) {
    Inspector inspector{report};
    for (const LanguageCode language : {kEnglish, kRussian}) {
        Workbench bench{options};
        walkThroughMenu(bench, language, [&](const std::string&) { inspector.checkScreen(); });
        inspector.checkHiddenPanels();
        checkEveryTip(inspector);
    }
}

/// The HUD differs with the steering and the gearbox, so those change from visit to visit.
void auditPlayScene(const WorkbenchOptions& options, const ReportProblem& report,
                    const std::function<void(Workbench&, int visit, LanguageCode)>& enter) {
    Inspector inspector{report};
    for (int visit = 0; visit < 3; ++visit)
        for (const LanguageCode language : {kEnglish, kRussian}) {
            Workbench bench{options};
            bench.skipFirstLaunch();
            keys::CONTROL.set(visit);
            keys::GEAR.set(1);
            keys::LANGUAGE.set(language);
            enter(bench, visit, language);
            bench.frames(10);
            inspector.checkScreen();
            bench.press(Key::Confirm);
            bench.frames(60);
            inspector.checkScreen();
            bench.press(Key::Back);
            bench.frames(10);
            inspector.checkScreen();
            inspector.checkHiddenPanels();
        }
}

void auditFreeRide(const WorkbenchOptions& options, const ReportProblem& report) {
    auditPlayScene(options, report, [](Workbench& bench, int map, LanguageCode) {
        keys::MAP.set(map);
        keys::ZADANIE[6].set(1);  // which brings the nitro button
        bench.frames(1);
        loadScene(kFreeRideScene);
    });
}

template <Mode mode>
void auditLevels(const WorkbenchOptions& options, const ReportProblem& report) {
    auditPlayScene(options, report, [](Workbench& bench, int tier, LanguageCode language) {
        jumpToLevel(bench, mode, (tier + 1) * kLevelsPerTier, language);
    });
}

const AuditCheck kChecks[] = {
    {"screens_menu", kMenuScene, auditMenu},
    {"screens_free_ride", kFreeRideScene, auditFreeRide},
    {"screens_parking", kParkingScene, auditLevels<Mode::Parking>},
    {"screens_racing", kRacingScene, auditLevels<Mode::Racing>},
    {"screens_drift", kDriftScene, auditLevels<Mode::Drift>},
    {"screens_drag", kDragScene, auditLevels<Mode::Drag>},
    {"screens_rally", kRallyScene, auditLevels<Mode::Rally>},
};

}  // namespace
}  // namespace tamrin
