/*
 * Runs the police chases through one shared flag, CHASE. Triggers raise it, patrol cars read it on
 * each frame to drive or stand down, and an escape or the end of the wanted time clears it. An
 * escape leaves the player wanted, and a wanted player sets off the next patrol car at any speed.
 * The posts brake their cars while there is no chase, put them back when they are far from the
 * camera and run the shared wanted timer.
 */
#include "world/police/police.h"

#include "data/achievements.h"
#include "data/blackboard.h"
#include "data/keys.h"
#include "data/tags.h"
#include "world/distance_switch.h"
#include "world/police/road_block.h"

namespace tamrin {
namespace {

// Metres from the camera to the patrol car.
constexpr float kTailgating = 8, kArrestRange = 15, kOutOfReach = 20, kCloseLights = 40;
constexpr float kSentHome = 150, kEscaped = 160, kHidden = 170;
// The player's km/h.
constexpr float kSpeeding = 99, kArrestSpeed = 25, kTailgatingSpeed = 35;

constexpr float kArrestSeconds = 6, kDrainSeconds = 8;
constexpr float kWantedAfterEscape = 5, kWantedWhileChased = 6, kWantedEnds = 0.2f;
// Brake inputs far above 1 hold a car.
constexpr float kHoldAtPost = 11111, kHoldBack = 1111111;

/// What the posts of a scene have in common.
struct Force {
    std::vector<Ref<POLICE_AI>> patrols;
    long countedInFrame = -1;  ///< the wanted time
};

bool chasing() { return shared.GAME_MANAGER.CHASE != 0; }

}  // namespace

void POLICE_LOAD::onCreate() {
    if (keys::POLICE.get() == 0) destroy(object());
}

void POLICE_AI::onCreate() {
    sceneLocal<Force>().patrols.emplace_back(this);
    shared.POLICE_UI.fill = 0;
    AI->AIController = true;
    AI->setEnabled(false);
    standDown();
}

// Speeding counts only outside missions, but a player who is already wanted is chased at any
// speed, mission or not.
void POLICE_AI::onTriggerStay(Collider& other) {
    const bool speeding = playerSpeed() > kSpeeding && shared.MISSION_MANAGER.BUSY == 0;
    if (isPlayer(other) && (shared.POLICE_CONTROL.WANTED == 1 || speeding))
        shared.GAME_MANAGER.CHASE = 1;
}

// The escape test comes before the chase test, so a car that lets the player go stands down in the
// same frame. Running chase() once more would wipe the wanted time that letEscape() has just set.
void POLICE_AI::onFrame() {
    if (everyNthFrame(15)) {
        DIST = distanceFromCamera(object());
        if (DIST > kEscaped) letEscape();
    }
    drainArrestBar();
    chasing() ? chase() : standDown();
}

// The comparison is strict, so a car never counts as nearer than itself, and two cars at equal
// distance both count as nearest. Only cars that have taken up a chase (rr is 1) compete.
bool POLICE_AI::anotherIsNearer() const {
    return std::ranges::any_of(sceneLocal<Force>().patrols, [&](const Ref<POLICE_AI>& other) {
        return other && other->running() && other->rr == 1 && other->DIST < DIST;
    });
}

void POLICE_AI::letEscape() {
    if (!chasing() || rr == 0 || anotherIsNearer()) return;
    rr = 0;
    shared.GAME_MANAGER.CHASE = 0;
    shared.POLICE_CONTROL = {.WANTED = 1, .wanted_timer = kWantedAfterEscape};
    AI->setEnabled(false);
    standDown();
}

// Beyond 20 m a full bar empties in 8 seconds. Between 15 and 20 m it neither fills nor drains,
// because chase() fills it only below 15 m.
void POLICE_AI::drainArrestBar() {
    if (DIST <= kOutOfReach || anotherIsNearer()) return;
    float& fill = shared.POLICE_UI.fill;
    if (fill < 0.2f) hide(UI);
    if (fill > 0) fill -= frameTime() / kDrainSeconds;
}

// Clears the wanted record on each frame of the chase, so wanted time starts only with an escape.
// Within 15 m and below 25 km/h the bar goes from 0 to 1 in 6 seconds.
void POLICE_AI::chase() {
    rr = 1;
    shared.POLICE_CONTROL = {};
    DIST = distanceFromCamera(object());
    AI->setEnabled(true);
    if (DIST < kTailgating && playerSpeed() > kTailgatingSpeed)
        AI->brakeInput = AI->handbrakeInput = kHoldBack;
    if (DIST < kArrestRange) {
        const bool caught = playerSpeed() < kArrestSpeed;
        setShown(UI, caught);
        if (caught) shared.POLICE_UI.fill += frameTime() / kArrestSeconds;
    }
    show(LIGHT);
    SCRIPT->setEnabled(true);
    setShown(LIGHTS1, DIST < kCloseLights);
    setShown(LIGHTS2, DIST < kCloseLights);
}

// Leaves the driver component enabled and only takes its gas away; onCreate() and letEscape() are
// what disable it.
void POLICE_AI::standDown() {
    for (const Ref<Object>& sign : std::initializer_list<Ref<Object>>{UI, LIGHT, LIGHTS1, LIGHTS2})
        hide(sign);
    SCRIPT->setEnabled(false);
    AI->gasInput = 0;
}

void POLICE_CONTROL::onCreate() {
    shared.POLICE_CONTROL = {};
    shared.GAME_MANAGER.CHASE = 0;
    home_ = CAR->position();
    CAR->setRotation(yaw(rot));
}

void POLICE_CONTROL::onLateFrame() {
    // The sign comes after the count, so it already reflects a wanted time that ended in this
    // pass.
    if (everyNthFrame(50)) {
        countWantedTime();
        showWantedSign();
        stationCar();
    }
    auto& car = *CAR->get<VHCCarControllerV2>();
    if (chasing()) car.handbrakeInput = 0;
    else car.brakeInput = car.handbrakeInput = kHoldAtPost;
}

// Runs on one frame in 50 but takes off only that frame's time, so the timer falls about 50 times
// slower than a clock: with one post, 5 down to 0.2 lasts about 240 seconds. The first post to get
// here with time left stores the frame number; another post in the same frame reads it back and
// returns.
void POLICE_CONTROL::countWantedTime() {
    auto& [WANTED, wanted_timer] = shared.POLICE_CONTROL;
    // The time is the player's, not the post's: it must not run faster on a map with more posts.
    if (wanted_timer <= 0 ||
        std::exchange(sceneLocal<Force>().countedInFrame, frameCount()) == frameCount())
        return;
    WANTED = 1;
    if (chasing()) wanted_timer = kWantedWhileChased;
    else if (!shown(COMPLETE_IMG)) reportAchievement(achievement_attention_wanted);
    wanted_timer -= frameTime();
    if (wanted_timer >= kWantedEnds) return;
    shared.POLICE_CONTROL = {};
    shared.GAME_MANAGER.CHASE = 0;
    for (const Object* trigger : findAllTagged(kRoadBlockTag))
        if (auto* block = trigger->get<POLICE_TRIGGER>()) block->RE();
}

void POLICE_CONTROL::showWantedSign() {
    setShown(WANTED_IMG, shared.POLICE_CONTROL.WANTED == 1 && !chasing() && !shown(COMPLETE_IMG));
}

// The distance is measured again only every 150 frames and the last value serves in between. At
// 165 m the car is put back at its post but stays visible; above 170 m it is hidden as well.
void POLICE_CONTROL::stationCar() {
    if (everyNthFrame(150)) DIST = distanceFromCamera(*CAR);
    if (DIST > kSentHome) {
        CAR->setPose(home_, yaw(rot));
        RigidBody& body = *CAR->get<RigidBody>();
        body.setVelocity(Vec3(0));
        body.setAngularVelocity(Vec3(0));
    }
    const bool onDuty = DIST < kHidden && !missionBusy() && !miniGameRunning();
    // A hidden car could never end its chase, and the flag would block missions for good.
    if (!onDuty && shown(CAR)) CAR->get<POLICE_AI>()->letEscape();
    setShown(CAR, onDuty);
}

void police_ai2::onTriggerEnter(Collider& other) {
    if (isPlayer(other) && shown(CAR)) shared.GAME_MANAGER.CHASE = 1;
}

}  // namespace tamrin
