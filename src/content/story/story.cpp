/*
 * Turns each chapter's script and setting into hidden objects that fill themselves in when they
 * are shown. addChapters hands the location manager three such roots; showing one runs
 * buildChapter, which adds sounds, messages and gauges and then a hidden child for each step.
 * Showing a step makes its Guide, its Backdrop and a Stage, and runs the step's pieces on that
 * Stage. Messages come before steps, because a step looks up its closing message while it is being
 * built.
 */
#include "content/story/story.h"

#include "content/maps/maps.h"
#include "content/sound/sounds.h"
#include "content/story/screens.h"
#include "platform/render/camera.h"
#include "world/police/police.h"

namespace tamrin::story {
namespace {

/// Clears a finished step's backdrop away when nobody is looking: once the player has left all of
/// it behind, or under the next mission's offer.
class Backdrop : public Component {
public:
    WIRE(Object, step);
    WIRE(Object, aftermath);

    // Does nothing while the step is shown. Once it is hidden the aftermath appears, and the whole
    // backdrop goes either at once under an offer or at a check on every 60th frame that finds all
    // its objects 220 m or more from the camera.
    void onLateFrame() override {
        constexpr float kOutOfSight = 220;  // metres
        if (shown(step)) return;
        show(aftermath);
        const bool offer = shared.MISSION_MANAGER.BUSY == 0 && shared.MISSION_MANAGER.BUSY_NOW == 1;
        const auto inSight = [](const Object* thing) {
            return glm::distance(thing->position(), cameraPosition()) < kOutOfSight;
        };
        if (offer || (everyNthFrame(60) && std::ranges::none_of(object().subtree(), inSight)))
            destroy(object());
    }
};

/// The message that comes when that step is done.
Ref<Object> messageAfter(const MissionEngine& engine, std::string_view step) {
    // The first match wins. A step that no message waits for gets an empty Ref.
    for (const Mission& mission : engine.chapter.missions)
        for (const Message& message : mission.messages)
            if (message.arrival.name == step) return engine.named(message.panel);
    return {};
}

Template stepOf(const Step& step, MissionEngine& engine, const PlayScene& scene,
                Object& banditBar) {
    // The step and the scene are copied, because the Setting they are built from is gone by the
    // time this runs. The engine and the bar are held by reference and must outlive the step.
    return [step, &engine, scene, &banditBar](Object& object) {
        auto& guide = object.add<Guide>();
        guide.hud = scene.hud;
        guide.car = scene.car;
        guide.roads = &mapPlan(engine.chapter.map).roads;
        guide.marker = object.addChild("marker").add<WaypointMarker>();
        guide.marker->color = kGoalColour;
        guide.marker->setEnabled(false);

        // A sibling of the step, not a child: it has to go on working after the step is hidden.
        auto& backdrop = object.parent()->addChild("backdrop").add<Backdrop>();
        backdrop.step = object;
        hide(backdrop.aftermath = backdrop.object().addChild("aftermath"));

        Stage stage{.map = engine.chapter.map,
                    .plan = mapPlan(engine.chapter.map),
                    .step = object,
                    .backdrop = backdrop.object(),
                    .aftermath = *backdrop.aftermath,
                    .guide = guide,
                    .banditBar = banditBar,
                    .failurePanel = scene.game.BANDIT_FALIED,
                    .closingMessage = messageAfter(engine, step.name)};
        // Order matters: a piece works on the spot, course or goal that earlier pieces left in the
        // Stage.
        for (const Piece& piece : step.pieces) piece(stage);
    };
}

void giveSounds(MissionEngine& engine) {
    engine.SMS = clip(Sound::message);
    engine.OK = clip(Sound::ok);
    engine.COMPLETE = clip(Sound::stepComplete);
    engine.CAR_DOOR = clip(Sound::carDoor);
    engine.MUSIC_1 = clip(Sound::stingerStepDone);
    engine.MUSIC_2 = clip(Sound::stingerSetOff);
    engine.MOLOTOV = clip(Sound::bottleThrow);
}

void buildChapter(MissionEngine& engine, const PlayScene& scene, const Script& script,
                  const Setting& setting) {
    engine.EFFFECT1 = scene.game.EFFFECT1;
    engine.UI = scene.hud;
    giveSounds(engine);
    addAnnouncements(engine, scene.hud);
    for (POLICE_CONTROL* post : findAll<POLICE_CONTROL>(true))
        post->COMPLETE_IMG = engine.MISSION_COM_IMG;
    addMessages(engine, scene.panels, script);
    for (const Gauge& gauge : setting.gauges)
        engine.objects[gauge.name] = addGauge(scene.hud, gauge);

    Object& banditBar = addBanditBar(scene.hud);
    for (const Step& step : setting.steps) {
        Object& object = engine.object().addChild(std::string(step.name));
        // Hidden before the builder is attached, so that nothing is built until the step is shown.
        hide(object);
        buildWhenShown(object, stepOf(step, engine, scene, banditBar));
        // The loop below finds steps by this name, so it must equal the arrival name in the
        // chapter's data.
        engine.objects[step.name] = object;
    }
    // No button shows the steps that wait for a mini-game's run, so they are there from the start.
    for (const Mission& mission : engine.chapter.missions)
        for (const Message& message : mission.messages)
            if (message.arrival.kind == Row::Kind::AfterRun)
                show(engine.named(message.arrival.name));
}

template <class Engine>
Object& addChapter(PlayScene& scene, MapCode map, Script script, Setting (*setting)()) {
    // Reads the intro before the script is moved into the builder below. The setting is passed as
    // a function, so it is made only if the chapter is built.
    setChapterIntro(scene, map, script.intro.from, script.intro.text);
    Object& root = Object::create("story");
    hide(root);
    buildWhenShown(root, [scene, script = std::move(script), setting](Object& object) {
        buildChapter(object.add<Engine>(), scene, script, setting());
    });
    return root;
}

}  // namespace

void addChapters(PlayScene& scene, LOCATION_MANAGER& location) {
    location.MISSION_NMANAGER =
        addChapter<MISSION_MANAGER>(scene, kSummerMap, summerScript(), summerSetting);
    location.MISSION_NMANAGER3 =
        addChapter<MISSION_MANAGER2>(scene, kSecondMap, secondScript(), secondSetting);
    location.MISSION_NMANAGER5 =
        addChapter<MISSION_MANAGER3>(scene, kWinterMap, winterScript(), winterSetting);
}

}  // namespace tamrin::story
