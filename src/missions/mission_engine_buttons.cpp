// The buttons of a chapter's messages, and the effects of a row of its table.

#include <stdexcept>

#include "missions/knock_over.h"
#include "missions/mission_engine.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

using namespace story;

constexpr float kTitleSeconds = 10;
constexpr float kBadgeSeconds = 4;
constexpr float kAdvertAfterOffer = 360, kAdvertAfterMission = 20;  // seconds
constexpr long kBuzzMs = 50;

template <class Building>
void burn() {
    if (auto* building = find<Building>()) building->BURN();
}

}  // namespace

// Walks the table for a row with this name; the first match wins. A reply may move the mission on
// or finish it, while a shortcut only closes its message, with no title, next page or saving.
void MissionEngine::press(std::string_view handler) {
    for (std::size_t index = 0; index < chapter.missions.size(); ++index) {
        const Mission& mission = chapter.missions[index];
        for (std::size_t page = 0; page < mission.messages.size(); ++page) {
            const Message& message = mission.messages[page];
            if (message.reply.name == handler) return reply(index, page);
            if (message.shortcut && message.shortcut->name == handler)
                return close(mission, message, *message.shortcut);
        }
    }
    throw std::logic_error("the chapter has no button " + std::string(handler));
}

void MissionEngine::reply(std::size_t index, std::size_t page) {
    const Mission& mission = chapter.missions[index];
    const Message& message = mission.messages[page];
    // Closing must come first: it marks the missions busy, and on the last page finish then clears
    // that.
    close(mission, message, message.reply);
    if (page == 0) {
        ZADANINE_TIMER = 0;
        start(SHOW_MISSION_TXT(mission.title.russian, mission.title.english));
    }
    // Returns here because there is no next page to read; a mission of one message starts and
    // finishes on the same press.
    if (page + 1 == mission.messages.size()) return finish(index, message.reply);
    const Message& next = mission.messages[page + 1];
    // Other kinds wait for stepIsDone. A chained panel is only shown, so its arrival row isn't
    // applied.
    if (next.arrival.kind == Row::Kind::Chained) show(named(next.panel));
}

void MissionEngine::close(const Mission& mission, const Message& message, const Row& row) {
    shared.MISSION_MANAGER.BUSY_NOW = 0;
    shared.MISSION_MANAGER.BUSY = 1;
    // With kStayHeld the car signal and UI stay as the open message had them.
    if (!(row.cues & kStayHeld)) {
        EFFFECT1->setEnabled(false);
        show(UI);
    }
    hide(named(message.panel));
    apply(mission, row);
}

void MissionEngine::finish(std::size_t index, const Row& row) {
    const Mission& mission = chapter.missions[index];
    shared.MISSION_MANAGER.BUSY = 0;
    comp_time = kBadgeSeconds;
    ZAD[index] = kDone;
    ZADANINE_TIMER = 0;
    // Index 8 is saved as key 9. The flush follows addProgress so that it covers both changes.
    chapter.keys[static_cast<int>(index) + 1].set(1);
    addProgress(mission.progress);
    prefs::flush();
    reportAchievement(mission.achievement);
    // close has already applied the row, so these 20 s replace the 360 s that kPutOffAdvert may
    // have set there, unless the cue keeps them.
    if (!(row.cues & kKeepAdvertClock)) shared.TIMER1.sec = kAdvertAfterMission;
    if (mission.game != MiniGame::None) accessTo(mission.game) = kNoRunAsked;
}

Routine MissionEngine::SHOW_MISSION_TXT(std::string RUS_TEXT, std::string ENG_TEXT) {
    MISSION_TEXT->text = shared.MENU_MANAGER.LANGUNAGE == kRussian ? RUS_TEXT : ENG_TEXT;
    show(MISSION_TEXT_OBJ);
    co_await seconds(kTitleSeconds);
    hide(MISSION_TEXT_OBJ);
}

void MissionEngine::apply(const Mission& mission, const Row& row) {
    // Hiding goes first, so an object in both lists ends up shown.
    for (const std::string_view name : row.hidden) hide(named(name));
    for (const std::string_view name : row.shown) show(named(name));
    play(row.cues);

    if (row.cues & kHideTitle) hide(MISSION_TEXT_OBJ);
    if (row.cues & kClearFlag) flag() = 0;
    if (row.cues & kEmptyBoxes) valueOf(Counter::Boxes) = 0;
    if (row.cues & kEmptyAttention) valueOf(Counter::Attention) = 0;
    if (row.cues & kResetIdleClock) ZADANINE_TIMER = 0;
    if (row.cues & kPutOffAdvert) shared.TIMER1.sec = kAdvertAfterOffer;
    if (row.cues & kAskForRun) accessTo(mission.game) = kRunAsked;
    if (row.cues & kUnlockNitro) shared.BOOST_BUTTON.CHECK_REALTIME = 1;
    if (row.cues & kBurnBuildings) {
        burn<BURB_MAZAFAKA1>();
        burn<BURB_MAZAFAKA>();
    }
    // The whole struct is replaced, so fields not named here go back to their defaults.
    if (row.wantedTime > 0 && shared.GAME_MANAGER.POLICE_LOAD == 1)
        shared.POLICE_CONTROL = {.WANTED = 1, .wanted_timer = row.wantedTime};
}

void MissionEngine::play(unsigned cues) const {
    // cues is a copy, so a radio that is on mutes both music cues for this call and leaves the row
    // alone.
    if (shared.RADIO_MANAGER.RADIO_ != 0) cues &= ~(kMusic1 | kMusic2);
    // Holds references to the clips, not copies. Cues are bits, so one row can start several
    // sounds, in this order.
    const std::pair<Cue, const ClipPtr&> sounds[] = {
        {kComplete, COMPLETE}, {kMusic1, MUSIC_1},   {kMusic2, MUSIC_2}, {kSms, SMS},
        {kMolotov, MOLOTOV},   {kCarDoor, CAR_DOOR}, {kOk, OK}};
    for (const auto& [cue, sound] : sounds)
        if (cues & cue) audio::playOneShot(sound);
    if (cues & kBuzz) vibrate(kBuzzMs, 1);
}

}  // namespace tamrin
