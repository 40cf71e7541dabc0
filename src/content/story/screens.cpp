/*
 * Builds the chapter's phone messages, announcements and progress bars, with nothing visible at
 * first. Message panels are registered with the engine under their names, and their buttons press
 * the engine's rows by name, so the engine decides what follows. The bars share addMeter, which
 * lays out the plate; a component added afterwards drives the bar, and Tally turns its fill back
 * into a count.
 */
#include "content/story/screens.h"

#include "missions/bandits.h"
#include "missions/sensors.h"

namespace tamrin::story {
namespace {

using namespace kit;

/// The top middle of the HUD, from the top down.
Slot line(int index, float width) { return at(kTop, {width, 56}, {0, 16 + 64.f * index}); }

/// Writes a bar's fill as "3 / 10" into its object's Text.
class Tally : public Component {
public:
    Tally(Image& bar, int goals) : bar_(bar), goals_(goals) {}

    void onLateFrame() override {
        // Rounds rather than truncates, because a share such as 3/10 may come back from float
        // arithmetic just under 3.
        const long count = std::lround(bar_->fill * float(goals_));
        // Stores the new count and compares the old one in one go, so the text is rebuilt only
        // when the number changes.
        if (count == std::exchange(count_, count)) return;
        object().get<Text>()->text = std::to_string(count) + " / " + std::to_string(goals_);
    }

private:
    Ref<Image> bar_;
    int goals_;
    // No real count is -1, so the first frame always writes, even "0 / 10".
    long count_ = -1;
};

struct Meter {
    Object& root;
    Image& bar;
};

// The index picks the row: rows start at 16, 80 and 144 and are 56 high, so the gauge (0), the
// title (1) and the bandit bar (2) leave gaps of 8. Each cut takes its strip out of what is left,
// so the order of the cuts is the layout.
Meter addMeter(Object& hud, int index, const Gauge& gauge, Color colour) {
    Object& root = plate(hud, line(index, 350), kGlass, 28).object();
    root.name = gauge.name;
    hide(root);
    Slot rest = Slot{}.inset(6);
    badge(root, rest.cutLeft(44, 12), gauge.icon, colour);
    rest.cutRight(16, 0);
    Image& filling = bar(root, rest.cutBottom(10, 4).moved({0, 3}), colour);
    filling.fill = 0;
    // Without goals there is no tally, and the caption keeps the 72 it would have taken.
    if (gauge.goals > 0)
        label(root, rest.cutRight(72, 4), {}, kHudText.sized(20).right())
            .object()
            .add<Tally>(filling, gauge.goals);
    caption(root, rest, gauge.caption, kLabel.sized(20).left());
    return {root, filling};
}

// Tests run in order: a mission with a single message gets "On my way", not "Done". The test for
// the last page must come before the look at page + 1, which would otherwise run past the end.
Words usualReply(const Mission& mission, std::size_t page) {
    if (page == 0) return {"On my way", "Еду"};
    if (page + 1 == mission.messages.size()) return {"Done", "Готово"};
    if (mission.messages[page + 1].arrival.kind == Row::Kind::Chained) return {"Next", "Дальше"};
    return {"Let's go", "Поехали"};
}

Action actionOf(MissionEngine& engine, const Row& button) {
    return {std::string(button.name),
            [target = Ref{engine}, name = button.name] { target->press(name); }};
}

}  // namespace

void addMessages(MissionEngine& engine, Object& panels, const Script& script) {
    for (std::size_t index = 0; index < engine.chapter.missions.size(); ++index) {
        const Mission& mission = engine.chapter.missions[index];
        for (std::size_t page = 0; page < mission.messages.size(); ++page) {
            const Message& message = mission.messages[page];
            // The script is matched to the chapter purely by position. A missing mission or page
            // throws here, at set-up, rather than showing a wrong letter later.
            const Letter& letter = script.missions.at(index).at(page);
            const Words reply =
                letter.reply.english.empty() ? usualReply(mission, page) : letter.reply;
            // Only the English half of the reply is tested, so a reply with just Russian words
            // would be replaced by the usual one.
            std::vector<Choice> choices{{actionOf(engine, message.reply), reply, Tone::Main}};
            if (message.shortcut)
                choices.push_back({actionOf(engine, *message.shortcut), letter.shortcut});

            Object& panel = hiddenBox(panels, {}, std::string(message.panel));
            // Captures copies: choices dies at the end of this pass, and the panel may be built
            // long after the script is gone.
            buildWhenShown(panel, [letter, choices](Object& root) {
                show(phoneMessage(root, "message", letter.from, letter.text, choices));
            });
            engine.objects[message.panel] = panel;
        }
    }
}

void addAnnouncements(MissionEngine& engine, Object& hud) {
    Object& banner = plate(hud, line(1, 460), kPanel.withAlpha(0.85f), 28).object();
    Slot rest = Slot{}.inset(6);
    badge(banner, rest.cutLeft(44, 8), "flag");
    engine.MISSION_TEXT = label(banner, rest.inset(10, 0), {}, kTitle.sized(29));
    // Hands the banner to the engine and hides it in the same statement.
    hide(engine.MISSION_TEXT_OBJ = banner);

    Object& seal = panel(hud, at(kTop, {420, 84}, {0, 16})).object();
    rest = Slot{}.inset(14);
    badge(seal, rest.cutLeft(56), "check", kGood);
    caption(seal, rest, {"Mission complete", "Задание выполнено"}, kTitle.sized(32));
    hide(engine.MISSION_COM_IMG = seal);

    // Hangs on the engine's object, not on the HUD, and is kept invisible by its zero alpha
    // instead of being hidden.
    auto& flash = engine.object().addChild("flash").add<SpriteRenderer>();
    flash.facing = SpriteRenderer::Facing::WholeScreen;
    flash.color = kWhite.withAlpha(0);
    engine.FX = flash;
}

Object& addGauge(Object& hud, const Gauge& gauge) {
    const Meter meter = addMeter(hud, 0, gauge, kAccent);
    // The component sits on the bar's own object. A gauge without a counter is run by FEAR_TIMER
    // instead.
    if (gauge.counter) meter.bar.object().add<CounterBar>(*gauge.counter);
    else meter.bar.object().add<FEAR_TIMER>();
    return meter.root;
}

Object& addBanditBar(Object& hud) {
    // The empty counter is not read here, and 0 goals means no tally.
    const Meter meter =
        addMeter(hud, 2, {"bandit bar", {}, {"Bandits", "Бандиты"}, "report", 0}, kBad);
    meter.bar.object().add<BANDIT_UI>();
    return meter.root;
}

}  // namespace tamrin::story
