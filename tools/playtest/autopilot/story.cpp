/*
 * Plays the unfinished missions of a chapter message by message. For each message, `play` waits
 * for an offer, drives a step or does neither, according to how the message arrives, and then
 * `answer` presses its button. `messageIsUp` ties this together: the drives poll it as their end
 * condition, and it also records visited goals and the bandit bar. Failures are thrown as
 * `std::runtime_error` and end in `playAll`, which prints them and stops the chapter.
 */
#include "playtest/autopilot/story.h"

#include <fmt/core.h>

#include "content/maps/maps.h"
#include "content/story/guide.h"
#include "missions/mission_engine.h"
#include "playtest/autopilot/mini_games.h"
#include "playtest/autopilot/roaming.h"

namespace tamrin {
namespace {

constexpr float kShortestMission = 45, kLongestMission = 8 * 60;  // seconds
constexpr float kLongestWait = 1500;  // for an offer, with the police after the player
constexpr int kReadingFrames = 150;   // longer than the chapter's pause between checks
constexpr float kVisited = 11;        // metres from a goal
constexpr int kNitroMission = 6;      // of the summer chapter

class StoryPilot {
public:
    explicit StoryPilot(Workbench& bench) : bench_(bench), roamer_(bench) {
        if (!engine_) throw std::runtime_error("this ride has no story");
    }

    bool playAll();

private:
    float play(const story::Mission& mission);
    void awaitOffer();
    void answer(const story::Message& message);
    void doStep(const story::Mission& mission);
    void driveToGoal(const Guide& guide, const Guide::Goal& goal);
    void driveCourse(const Guide& guide, const Guide::Goal& goal);
    bool messageIsUp();
    void checkNitro();
    // Turns a failed drive into an exception that carries the roamer's reason.
    void require(bool driven) const {
        if (!driven) throw std::runtime_error(roamer_.trouble());
    }
    Vec2 position() const { return planOf(car_->position()); }

    Workbench& bench_;
    Roamer roamer_;
    Ref<MissionEngine> engine_ = find<MissionEngine>();
    Ref<Object> car_ = bench_.car();
    Ref<Object> expected_;         ///< the next message's panel
    std::vector<Vec2> unvisited_;  ///< goals of the current step
    float gained_ = 0;             ///< progress from the current mission's buttons
    float danger_ = 0;             ///< the fullest that the bandit bar has been in it
};

// More than a query: each call also notes the bandit bar's peak and strikes off goals within 11 m.
// It must therefore be polled while driving, or a goal passed on the way would stay unvisited.
bool StoryPilot::messageIsUp() {
    danger_ = std::max(danger_, shared.BANDIT_UI.fill);
    std::erase_if(unvisited_,
                  [&](Vec2 goal) { return glm::distance(goal, position()) < kVisited; });
    return shown(expected_);
}

/// Pulls off the road if it is on one, and lies low: a wanted car must not pass a patrol.
void StoryPilot::awaitOffer() {
    constexpr float kRoom = 4, kCloseBy = 100;  // metres
    const MapPlan& plan = mapPlan(engine_->chapter.map);
    const auto offered = [this] { return messageIsUp(); };
    const auto range = [this](const NamedPlace& place) {
        return place.yard.distanceTo(position());
    };
    const NamedPlace& nearest = *std::ranges::min_element(plan.places, {}, range);
    // A distance of 0 means that the car already stands in a yard, so it just waits there.
    if (range(nearest) > 0) {
        const Vec2 ahead = position() + planOf(car_->forward()) * 20.f;
        const bool closeBy = range(nearest) < kCloseBy;
        // Within 100 m it goes by road to the place's stop; otherwise it cuts across country to a
        // free spot near a point 20 m ahead.
        require(roamer_.driveTo(closeBy ? nearest.stop : plan.freeSpotNear(ahead, kRoom),
                                {.byRoad = closeBy, .until = offered}));
    }
    // If the offer came up during the drive, this returns at once, as the condition is asked
    // first.
    require(roamer_.waitUntil(offered, kLongestWait));
}

void StoryPilot::answer(const story::Message& message) {
    const std::string button{message.reply.name};
    bench_.releaseAll();
    bench_.frames(kReadingFrames);
    // Another panel may cover the message, so those are answered first, and the button counts as
    // ready only in a pass where none was pressed.
    bench_.runUntil([&] { return !answerPanel(bench_) && bench_.reachable(button); }, 3600);
    // Read right before and after the tap, so that only what this button adds is counted.
    const float before = keys::PROGRESS.get();
    bench_.tap(button);
    gained_ += keys::PROGRESS.get() - before;
    if (shown(expected_)) throw std::runtime_error(button + " did not close its message");
}

void StoryPilot::driveToGoal(const Guide& guide, const Guide::Goal& goal) {
    const Ref<Object> target = goal.object;
    // The goal's object may vanish when it is reached, so its absence ends the drive as well.
    const auto over = [&] { return messageIsUp() || !target; };
    require(roamer_.driveTo(target->position(), {.stop = goal.needsStop, .until = over}));
    // Gives the game up to 4 s to accept the goal. The result is ignored because `doStep` tries
    // again.
    if (guide.next() == &goal) roamer_.waitUntil(over, 4);
}

/// From a run-up before the goal to the end.
void StoryPilot::driveCourse(const Guide& guide, const Guide::Goal& goal) {
    constexpr float kMargin = 14;  // km/h over what is asked for
    const Polyline& course = guide.course;
    // The faster the demand, the longer the run-up: 50 km/h gives 240 m, so a goal at 400 m is
    // approached from 160 m. With `passedWithin` set, the course is driven from its very start.
    const float runUp = 40 + 4 * guide.leastKmh;
    const float from = goal.passedWithin > 0 ? 0 : std::max(goal.along - runUp, 0.f);
    const auto over = [this] { return messageIsUp(); };
    if (glm::distance(planOf(course.at(from)), position()) > 6)
        require(roamer_.driveTo(course.at(from), {.until = over}));
    // Zero leaves the usual pace of the road; a demand of 50 km/h is driven at up to 64.
    const float kmh = guide.leastKmh > 0 ? guide.leastKmh + kMargin : 0;
    require(roamer_.follow(course.section(from, course.length(), 2).points(),
                           {.hurryKmh = kmh, .until = over}));
    roamer_.waitUntil(over, 4);
}

void StoryPilot::doStep(const story::Mission& mission) {
    constexpr int kMostTries = 12;
    bench_.frames(1);
    const std::vector<Guide*> guides = findAll<Guide>();
    const auto live = std::ranges::find_if(guides, &Guide::next);
    if (live == guides.end()) throw std::runtime_error("no marker shows the way");
    const Guide& guide = **live;
    // Only goals that have an object and no `passedWithin` are recorded; the others are not
    // checked for a visit.
    for (const Guide::Goal& goal : guide.goals)
        if (goal.passedWithin == 0 && goal.object)
            unvisited_.push_back(planOf(goal.object->position()));

    if (mission.game != story::MiniGame::None && story::accessTo(mission.game) == kRunAsked) {
        const bool drift = mission.game == story::MiniGame::Drift;
        goToMiniGame(bench_, roamer_, drift ? MiniGame::IceDrift : MiniGame::Rally);
        // Called for its side effects, so that goals near the game's zone are struck off before
        // play begins.
        messageIsUp();
        playOfferedMiniGame(bench_);  // the story goes on however the run ends
    }
    // One try may reach just one of several goals, so the next goal is asked for anew each time,
    // up to 12 times.
    for (int tries = 0; !messageIsUp(); ++tries) {
        if (tries == kMostTries) throw std::runtime_error(guide.object().name + " does not end");
        const Guide::Goal* goal = guide.next();
        if (!goal) require(roamer_.waitUntil([this] { return messageIsUp(); }, 10));
        else if (guide.course.size() > 0) driveCourse(guide, *goal);
        else driveToGoal(guide, *goal);
        bench_.frames(1);
    }
    // A message that appears while goals are still unvisited means the step was moved on by
    // something else.
    if (!unvisited_.empty())
        throw std::runtime_error(guide.object().name + " ended before its goal was reached");
}

/// The nitro button comes with the end of the summer chapter's sixth mission, and not before.
void StoryPilot::checkNitro() {
    constexpr int kFramesToShow = 320;  // the game looks every 300 frames
    const bool due = keys::ZADANIE[kNitroMission].get() == 1;
    // Stops as soon as the button shows. If it is not due, all 320 frames must pass without it.
    const bool shows = bench_.runUntil(
        [&] {
            answerPanel(bench_);
            return bench_.reachable("nitro");
        },
        kFramesToShow);
    if (shows != due)
        throw std::runtime_error(due ? "no nitro after the sixth mission" : "nitro came early");
}

/// Gives the seconds spent driving.
float StoryPilot::play(const story::Mission& mission) {
    double driven = 0;
    gained_ = danger_ = 0;
    for (const story::Message& message : mission.messages) {
        expected_ = engine_->named(message.panel);
        const double start = gameTime();
        // Only steps count as driving time: waiting for an offer is left out, and a chained
        // message needs no action before its answer.
        if (message.arrival.kind == story::Row::Kind::Offer) {
            awaitOffer();
        } else if (message.arrival.kind != story::Row::Kind::Chained) {
            doStep(mission);
            driven += gameTime() - start;
        }
        answer(message);
    }
    checkNitro();
    // Compared with a tolerance, as the sum is built from differences of floats.
    if (std::abs(gained_ - mission.progress) > 1e-3f)
        throw std::runtime_error(fmt::format("it added {} to the progress", gained_));
    return static_cast<float>(driven);
}

bool StoryPilot::playAll() {
    const story::Chapter& chapter = engine_->chapter;
    bool inTime = true;
    for (int number = 1; number <= std::ssize(chapter.missions); ++number) {
        // Keys are numbered from 1 and missions stored from 0, hence the `number - 1` below.
        if (chapter.keys[number].get() == 1) continue;
        const std::string line = fmt::format("mission map={} n={}", int(chapter.map), number);
        try {
            const float taken = play(chapter.missions[number - 1]);
            const int done = chapter.keys[number].get();
            fmt::print("{} seconds={:.0f} done={} bandits={:.2f}\n", line, taken, done, danger_);
            if (done != 1) return false;
            // A time outside 45 to 480 s makes the final result false, but the missions after it
            // are still played.
            inTime = inTime && taken >= kShortestMission && taken <= kLongestMission;
        } catch (const std::runtime_error& error) {
            fmt::print("{} done=0 before={} trouble=\"{}\"\n", line,
                       expected_ ? expected_->name : "", error.what());
            return false;
        }
    }
    return inTime;
}

}  // namespace

bool playChapter(Workbench& bench) { return StoryPilot(bench).playAll(); }

}  // namespace tamrin
