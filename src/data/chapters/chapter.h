#pragma once

// The story as tables. A mission is a chain of phone messages: something brings each one up, and
// its button leads on. Panels, step objects and buttons are known by name.

#include <optional>
#include <string_view>
#include <vector>

#include "data/achievements.h"
#include "data/counters.h"
#include "data/keys.h"
#include "data/words.h"

namespace tamrin::story {

/// Sounds, and whatever else is out of the ordinary about a row. They combine with `|`.
enum Cue : unsigned {
    kSms = 1u << 0,
    kOk = 1u << 1,
    kComplete = 1u << 2,
    kCarDoor = 1u << 3,
    kMusic1 = 1u << 4,  ///< the two stingers give way to the radio
    kMusic2 = 1u << 5,
    kMolotov = 1u << 6,
    kBuzz = 1u << 7,  ///< a short, faint vibration

    kHideTitle = 1u << 8,
    kClearFlag = 1u << 9,
    kEmptyBoxes = 1u << 10,
    kEmptyAttention = 1u << 11,
    kResetIdleClock = 1u << 12,
    kPutOffAdvert = 1u << 13,
    kAskForRun = 1u << 14,  ///< opens the zone of the mission's mini-game
    kUnlockNitro = 1u << 15,
    kBurnBuildings = 1u << 16,

    kNoFlash = 1u << 17,
    kStepStays = 1u << 18,        ///< the finished step's object is not hidden
    kStayHeld = 1u << 19,         ///< the button leaves the hold signal and the HUD alone
    kKeepAdvertClock = 1u << 20,  ///< the mission's end does not bring the next advert forward
};

/// One thing that happens in a mission: a message comes up, or its button is pressed.
struct Row {
    enum class Kind {
        Offer,     ///< the player has been idle for long enough
        Hold,      ///< a step is done; the chapter hides the HUD itself
        Message,   ///< a step is done; the HUD is left to the play-scene controller
        AfterRun,  ///< as Hold, once the result of the mission's mini-game has been closed
        Chained,   ///< the message before it was closed
        Button,
    };

    Kind kind;
    std::string_view name{};  ///< of the step's object, or of the button's handler
    unsigned cues = 0;
    std::vector<std::string_view> shown{}, hidden{};
    float wantedTime = 0;  ///< above 0, the police want the player for that long

    Row shows(std::string_view object, std::string_view another = {}) const;
    Row hides(std::string_view object) const;
    Row wanted(float time) const;
};

inline Row offer(unsigned cues = 0) { return {Row::Kind::Offer, {}, cues | kSms}; }
inline Row hold(std::string_view step, unsigned cues) { return {Row::Kind::Hold, step, cues}; }
inline Row done(std::string_view step, unsigned cues) { return {Row::Kind::Message, step, cues}; }
inline Row afterRun(std::string_view step, unsigned cues) {
    return {Row::Kind::AfterRun, step, cues};
}
inline Row chained() { return {Row::Kind::Chained}; }
inline Row button(std::string_view handler, unsigned cues) {
    return {Row::Kind::Button, handler, cues};
}

// The usual sounds.
inline constexpr unsigned kArrived = kComplete | kMusic1;
inline constexpr unsigned kNod = kOk | kBuzz;
inline constexpr unsigned kDoorAndNod = kCarDoor | kNod;
inline constexpr unsigned kSetOff = kMusic2 | kHideTitle;

struct Message {
    std::string_view panel;
    Row arrival;
    Row reply;  ///< the first message's starts the mission, and the last one's ends it
    std::optional<Row> shortcut{};  ///< a second button, which goes on without the title
};

enum class MiniGame { None, Drift, Rally };

struct Mission {
    Words title;
    Achievement achievement;
    float progress;  ///< percent
    std::vector<Message> messages;
    MiniGame game = MiniGame::None;
};

/// A counter that finishes a step.
struct CounterCheck {
    Counter counter;
    std::string_view step;  ///< must be shown; empty for any step
    float above = 0.99f;
    /// A check with an upper bound marks a stage on the way, and leaves the counter as it is.
    std::optional<float> below{};
};

struct Chapter {
    MapCode map;
    KeyFamily keys;
    bool inStrictOrder;  ///< an offer waits until every earlier mission is done
    bool hasMiniGames;
    std::vector<CounterCheck> checks;
    std::vector<Mission> missions;

    int missionsDone() const;
    /// Every step object and bar that the rows name, each once.
    std::vector<std::string_view> objectNames() const;
};

const Chapter& summerChapter();
const Chapter& secondChapter();
const Chapter& winterChapter();
const Chapter& chapterOf(int map);

/// The MissionAccess of that mini-game.
int& accessTo(MiniGame game);

}  // namespace tamrin::story
