/*
 * Checks how captions and tips pick their language and how an object follows the connection. Each
 * test changes the saved language, the live one or the device state, and reads the result from
 * components built for the purpose. The saved key settles the language at load, while the value in
 * the shared state is what a later switch changes.
 */
#include "menu/language.h"

#include <set>

#include "data/keys.h"
#include "data/tips.h"
#include "menu/tips.h"
#include "platform/device/device.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphics.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

struct Language : EngineTest {
    Language() { frames(1); }
};

TEST_F(Language, CaptionsFollowASwitchInTheMenuOnly) {
    for (const auto& [scene, afterSwitch] : {std::pair{kMenuScene, "Yes"}, {kDragScene, "Да"}}) {
        keys::LANGUAGE.set(kRussian);
        load(scene, [] {
            Object& object = Object::create("all three");
            object.add<Text>();
            object.add<TextMesh>();
            object.add<WaypointMarker>();
            object.add<LANG_CHANGE>(Words{"Yes", "Да"});
            object.add<LANG_CHANGE1>(Words{"Shop", "Магазин"});
            object.add<LANG_CHANGE2>(Words{"Goal", "Цель"});
        });
        shared.MENU_MANAGER.LANGUNAGE = kEnglish;
        frames(1);
        // Only this caption is read again after the switch, and only in the menu scene. The two
        // below keep the Russian they were loaded with in both scenes.
        EXPECT_EQ(find<Text>()->text, afterSwitch);
        EXPECT_EQ(find<TextMesh>()->text, "Магазин");
        EXPECT_EQ(find<WaypointMarker>()->label, "Цель");
    }
}

TEST_F(Language, EveryTipIsDrawnInThePlayersLanguage) {
    keys::LANGUAGE.set(shared.MENU_MANAGER.LANGUNAGE = kRussian);
    std::set<std::string> drawn, expected;
    for (const Words& tip : kTips) expected.insert(tip.russian);
    // Repeats the draw so that every tip can turn up; equal sets mean none is missing and none
    // came in another language.
    for (int i = 0; i < 400; ++i) {
        Text& line = Object::create("tip").add<Text>();
        line.object().add<SOVET>();
        drawn.insert(line.text);
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(Language, AnObjectHiddenOfflineComesBackWithTheConnection) {
    Object& object = Object::create("online only");
    object.add<INTERNTER_CHECK>(false);
    EXPECT_FALSE(object.active());
    for (const bool online : {true, false}) {
        // The check has to keep running while its object is hidden, or the object could not come
        // back.
        device::state().online = online;
        frames(15);
        EXPECT_EQ(object.active(), online);
    }
}

}  // namespace
}  // namespace tamrin
