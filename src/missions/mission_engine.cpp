// What a chapter does by itself, frame by frame.

#include "missions/mission_engine.h"

#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

using Kind = story::Row::Kind;

constexpr int kFramesBetweenChecks = 100;
constexpr float kIdleRate = 1.1f;  // a second
// At 1.1 a second this takes 150 / 1.1, about 136 s of idling.
constexpr float kIdleBeforeOffer = 150;
constexpr float kFadedOut = 0.1f;  // where the flash and the badge are cut off
constexpr long kMessageVibrationMs = 300;

}  // namespace

const Ref<Object>& MissionEngine::named(std::string_view name) const {
    const auto entry = objects.find(name);
    if (entry == objects.end()) throw std::logic_error("the chapter lacks " + std::string(name));
    return entry->second;
}

void MissionEngine::onFirstFrame() {
    ZADANINE_TIMER = 0;
    emptyCounters();
    ZAD.clear();
    // Keys count from 1 and ZAD from 0, so mission 1 is ZAD[0]; a saved 1 reads as kDone.
    for (int number = 1; number <= std::ssize(chapter.missions); ++number)
        ZAD.push_back(chapter.keys[number].get());
    flag() = 0;
    ALPHA2 = 0;
    shared.MISSION_MANAGER.BUSY = shared.MISSION_MANAGER.BUSY_NOW = 0;
}

void MissionEngine::onLateFrame() {
    fadeFlash();
    showBadge();
    if (playerIsIdle()) ZADANINE_TIMER += frameTime() * kIdleRate;
    if (!everyNthFrame(kFramesBetweenChecks)) return;

    checkCounters();
    for (std::size_t index = 0; index < ZAD.size(); ++index) {
        const story::Mission& mission = chapter.missions[index];
        if (offerIsDue(index)) {
            // Marked at once so that a later check doesn't offer it again. Bringing up an offer
            // hides UI, which makes offerIsDue refuse the missions after it in this pass.
            ZAD[index] = kUnderWay;
            bringUp(mission, mission.messages.front());
        }
        for (const story::Message& message : mission.messages)
            if (stepIsDone(mission, message)) bringUp(mission, message);
    }
}

void MissionEngine::fadeFlash() {
    if (ALPHA2 <= 0) return;
    FX->color = kWhite.withAlpha(ALPHA2);
    ALPHA2 -= frameTime();
    if (ALPHA2 < kFadedOut) FX->color.a = ALPHA2 = 0;
}

void MissionEngine::showBadge() {
    if (comp_time <= 0) return;
    comp_time -= frameTime();
    // Zeroed before setShown, so the badge is hidden in this very frame; later frames return
    // early.
    if (comp_time < kFadedOut) comp_time = 0;
    setShown(MISSION_COM_IMG, comp_time > 0);
}

bool MissionEngine::playerIsIdle() const {
    const auto& zone = shared.MINIGAME_ZONE;
    const bool atPlay = zone.IN_DRIFT_ZONE || zone.IN_RALLY_ZONE || miniGameRunning();
    return !missionBusy() && shared.POLICE_CONTROL.WANTED == 0 && shared.GAME_MANAGER.CHASE == 0 &&
           !(chapter.hasMiniGames && atPlay);
}

void MissionEngine::checkCounters() {
    for (const story::CounterCheck& check : chapter.checks) {
        float& value = valueOf(check.counter);
        const bool reached = value > check.above && (!check.below || value < *check.below);
        // The flag is shared by the whole chapter, so while it is raised no other counter can
        // claim a step. An empty step name means the check holds whatever is shown.
        if (flag() != 0 || !reached || !(check.step.empty() || shown(named(check.step)))) continue;
        flag() = 1;
        // A counter with an upper bound keeps its value; the others start again from zero.
        if (!check.below) value = 0;
    }
}

bool MissionEngine::offerIsDue(std::size_t index) const {
    if (ZAD[index] != kNotOffered || ZADANINE_TIMER <= kIdleBeforeOffer) return false;
    // In strict order index 2 needs missions 0 and 1 both done; index 0 has none before it and
    // passes.
    const bool earlierDone = std::ranges::count(std::span(ZAD).first(index), kDone) == long(index);
    return (earlierDone || !chapter.inStrictOrder) && playerIsIdle() && timeScale() > 0 &&
           shown(UI);
}

bool MissionEngine::stepIsDone(const story::Mission& mission, const story::Message& message) const {
    if (flag() != 1) return false;
    switch (message.arrival.kind) {
        case Kind::Hold:
        case Kind::Message:
            // The panel must still be hidden, so a message that is open isn't brought up again.
            return shown(named(message.arrival.name)) && !shown(named(message.panel));
        case Kind::AfterRun: return story::accessTo(mission.game) == kRunClosed;
        // Offers come up through offerIsDue and chained messages through reply, not from the flag.
        default: return false;
    }
}

void MissionEngine::bringUp(const story::Mission& mission, const story::Message& message) {
    const story::Row& row = message.arrival;
    vibrate(kMessageVibrationMs);
    EFFFECT1->setEnabled(true);
    shared.MISSION_MANAGER.BUSY_NOW = 1;
    if (row.kind != Kind::Message) hide(UI);
    if (row.kind == Kind::Hold || row.kind == Kind::AfterRun) shared.MISSION_MANAGER.BUSY = 1;
    // Leaving kRunClosed keeps this finished run from bringing the message up again.
    if (row.kind == Kind::AfterRun) story::accessTo(mission.game) = kRunTaken;
    if (row.kind != Kind::Offer) {
        flag() = 0;
        if (!(row.cues & story::kStepStays)) hide(named(row.name));
        if (!(row.cues & story::kNoFlash)) ALPHA2 = 1;
    }
    // Applied after the step is hidden, so the row may show that object again; the panel comes
    // last and wins over the row's hidden list.
    apply(mission, row);
    show(named(message.panel));
}

}  // namespace tamrin
