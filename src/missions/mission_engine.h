#pragma once

#include <map>

#include "data/chapters/chapter.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace tamrin {

class SpriteRenderer;
class Text;
class VignetteEffect;

/// Runs one chapter of the story from its table: offers the missions, moves them on when a step is
/// done, and saves them when their last message is closed.
class MissionEngine : public Component {
public:
    enum MissionState : int { kNotOffered, kDone, kUnderWay };

    const story::Chapter& chapter;

    WIRE(VignetteEffect, EFFFECT1);  ///< the signal that holds the car
    WIRE(Object, UI);
    WIRE(Object, MISSION_COM_IMG);  ///< the badge of a completed mission
    WIRE(SpriteRenderer, FX);       ///< the white flash
    WIRE(Object, MISSION_TEXT_OBJ);
    WIRE(Text, MISSION_TEXT);
    ClipPtr SMS, OK, COMPLETE, CAR_DOOR, MUSIC_1, MUSIC_2, MOLOTOV;
    /// Every panel, step object and bar of the chapter's table, by its name there.
    std::map<std::string_view, Ref<Object>> objects;

    float ZADANINE_TIMER = 0;  ///< the idle clock
    std::vector<int> ZAD;      ///< the MissionState of each mission

    void onFirstFrame() override;
    void onLateFrame() override;

    /// What the button of that name does. Throws if the chapter has none.
    void press(std::string_view handler);
    /// One of `objects`. Throws if the scene has not set it.
    const Ref<Object>& named(std::string_view name) const;

protected:
    explicit MissionEngine(MapCode map) : chapter(story::chapterOf(map)) {}

private:
    void fadeFlash();
    void showBadge();
    bool playerIsIdle() const;
    void checkCounters();
    bool offerIsDue(std::size_t index) const;
    bool stepIsDone(const story::Mission& mission, const story::Message& message) const;
    void bringUp(const story::Mission& mission, const story::Message& message);

    void reply(std::size_t index, std::size_t page);
    void close(const story::Mission& mission, const story::Message& message, const story::Row& row);
    void finish(std::size_t index, const story::Row& row);
    Routine SHOW_MISSION_TXT(std::string RUS_TEXT, std::string ENG_TEXT);

    void apply(const story::Mission& mission, const story::Row& row);
    void play(unsigned cues) const;
    int& flag() const { return stepCompleteFlag(chapter.map); }

    float ALPHA2 = 0;     ///< of the flash
    float comp_time = 0;  ///< seconds left of the badge
};

struct MISSION_MANAGER : MissionEngine {
    MISSION_MANAGER() : MissionEngine(kSummerMap) {}
};

struct MISSION_MANAGER2 : MissionEngine {
    MISSION_MANAGER2() : MissionEngine(kSecondMap) {}
};

struct MISSION_MANAGER3 : MissionEngine {
    MISSION_MANAGER3() : MissionEngine(kWinterMap) {}
};

}  // namespace tamrin
