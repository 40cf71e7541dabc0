#pragma once

#include "data/achievement_texts.h"
#include "data/tags.h"
#include "platform/device/input.h"
#include "platform/online/games.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphics.h"
#include "play/game_manager.h"
#include "support/engine_test.h"

namespace tamrin {

/// A play scene whose panels are empty objects and whose car is a collider that goes nowhere.
class PlayTest : public EngineTest {
protected:
    // Runs before any scene is loaded, so the controller finds a signed-in player, a volume and
    // level ids when it opens. Tests that need another level overwrite the id before start().
    PlayTest() {
        games::signIn();
        keys::MASTER_VOLUME.set(0.8f);
        state.PARKOVKA_LEVEL_ID = 5;
        state.PARKOVKA_LEVEL_ID2 = 6;
    }

    void start(
        int scene, const std::function<void()>& more = [] {}) {
        // The callback goes second, so it can use game and replace what buildController() wired.
        // It is captured by value, so the load does not depend on the caller's copy.
        load(scene, [this, more] {
            buildController();
            more();
        });
    }

    // A panel starts hidden, so a test that finds it shown knows the code under test opened it.
    static Object& hidden() {
        Object& object = Object::create("panel");
        hide(object);
        return object;
    }
    template <class T>
    static T& fresh() {
        return Object::create("part").add<T>();
    }
    /// A component on an object with a Text, as clocks and counters are.
    template <class T>
    static T& onText() {
        // The Text is added first, so the component can find it on its own object from the start.
        return fresh<Text>().object().add<T>();
    }
    static const std::string& textOf(const Component& part) {
        return part.object().get<Text>()->text;
    }
    static bool earned(Achievement achievement) {
        // Every achievement asked about needs an entry in achievementTexts(), because the entry
        // found supplies the id.
        return games::unlocked(
            std::ranges::find(achievementTexts(), achievement, &AchievementText::achievement)
                ->id());
    }
    static void setSpeed(float kmh) { shared.VHCCarControllerV2.my_speed = kmh; }

    // The camera's vignette serves as the sign that the car is held.
    bool carHeld() const { return game->EFFFECT1->enabled(); }
    Collider& car() const { return *game->CAR_OBJ_->get<Collider>(); }
    // Takes two frames, one with the key down and one with it up, so that the next call counts as
    // a new press. Tests that count frames must include both.
    void pressBack() {
        for (const bool down : {true, false}) {
            input::reportKey(Key::Back, down);
            frames(1);
        }
    }

    Ref<GAME_MANAGER> game;
    // A reference into the shared state, so writing here is what the controller sees. It stays
    // valid across loads, unlike game, which is replaced.
    decltype(shared.GAME_MANAGER)& state = shared.GAME_MANAGER;

private:
    void buildController() {
        // Assigned before the wiring, so game refers to the controller of the newest load.
        GAME_MANAGER& g = *(game = fresh<GAME_MANAGER>());
        for (Wire<Object>* panel : {&g.UI,
                                    &g.LAODING,
                                    &g.PHONE,
                                    &g.PHONE2,
                                    &g.PHONE3,
                                    &g.TIME_,
                                    &g.START_1,
                                    &g.START_2,
                                    &g.START_3,
                                    &g.MENU_PHONE,
                                    &g.phone_mainmenu,
                                    &g.phone_restart,
                                    &g.phone_menu,
                                    &g.phone_quit,
                                    &g.FOTO_BACk,
                                    &g.blight1,
                                    &g.blight2,
                                    &g.PARKOVKA_WIN,
                                    &g.PARKOVKA_FALIE,
                                    &g.PARKOVKA_1_ST,
                                    &g.PARKOVKA_2_ST,
                                    &g.PARKOVKA_3_ST,
                                    &g.FALIED,
                                    &g.FALIED2,
                                    &g.BANDIT_FALIED,
                                    &g.CAR_DANGER,
                                    &g.LIGHT_SMOKE,
                                    &g.HARD_SMOKE,
                                    &g.ANIMALS})
            *panel = hidden();
        // Both effects sit on one camera object, as separate components that can be switched on
        // their own.
        Object& camera = fresh<Camera>().object();
        g.EFFFECT1 = camera.add<VignetteEffect>();
        g.PC2 = camera.add<VintageEffect>();
        g.CAR_LEVEL_IMG = fresh<Image>();
        // Both car fields refer to one object, which carries the player tag and collider for
        // triggers and the renderer for paint.
        g.CAR_OBJ = g.CAR_OBJ_ = Object::create("car");
        g.CAR_OBJ_->tag = kPlayerTag;
        g.CAR_OBJ_->add<SphereCollider>(1.f);
        g.CAR_OBJ->add<MeshRenderer>(shareMesh({}), makeMaterial());
    }
};

}  // namespace tamrin
