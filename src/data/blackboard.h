#pragma once

// Everything that outlives a scene, with a member for each owner. `shared = {}` is a fresh process.

#include <functional>

namespace tamrin {

class Object;

/// The scenes, by index.
enum SceneId : int {
    kMenuScene,
    kFreeRideScene,
    kParkingScene,
    kRacingScene,
    kDriftScene,
    kDragScene,
    kRallyScene,
};

enum MapCode : int { kSummerMap, kSecondMap, kWinterMap };

/// Rain is snow on the winter map.
enum WeatherCode : int { kSunny = 1, kRain, kFog, kNight };

enum LanguageCode : int { kEnglish, kRussian };

/// A result flag: raised by a trigger or a clock, then taken by the play-scene controller.
enum ResultFlag : int { kRunning, kRaised, kHandled };
inline constexpr int kDriftFinishHandled = 222;  ///< DRIFT_FINISH, whose 1..3 are places
inline constexpr int kDriftFinished = -1;        ///< DRIFT_FALIED, once a finish was handled

enum PauseRequest : int { kResumeRequested = -1, kNotPaused, kPauseRequested, kPaused };

enum DriftState : int { kNotDrifting, kDrifting, kSlidingTooSlowly };

enum ShiftLight : int { kShiftOff, kShiftGreen, kShiftYellow, kShiftRed };

enum AirState : int { kOnGround, kAirborne, kJustLanded };

/// How far a mission has got with the mini-game run that it asks for.
enum MissionAccess : int { kNoRunAsked, kRunAsked, kRunEnded, kRunClosed, kRunTaken = 5 };

inline constexpr float kGoTime = 3.5f;  ///< seconds on start__race_timer at which a level starts

struct Blackboard {
    struct {
        int PARKOVKA_LEVEL_ID = 0;    ///< the chosen level of any competition, 1..36
        int PARKOVKA_LEVEL_ID2 = 0;   ///< the level that finishing it opens
        int PARKOVKA_MESTO_ID = 0;    ///< the medal that it held when chosen, 0 for none
        int PARKOVKA_1_TIME_ = 0;     ///< the limit for gold: seconds, or points in drift
        int PARKOVKA_2_TIME_ = 0;     ///< for silver
        int PARKOVKA_3_TIME_ = 0;     ///< for bronze
        int PARKOVKA_MODE = 0;        ///< 1 in parking and drag
        int RACING_MODE = 0;          ///< 1 in racing and rally
        int DRIFT_MODE = 0;           ///< 1 in the drift scene
        int DRIFT_FREE = 0;           ///< 1: drifting without countdown or result
        int PARKOVKA_FINISH = 0;      ///< ResultFlag of parking and drag
        int RACING_FINISH = 0;        ///< ResultFlag
        int RALLY_FINISH = 0;         ///< ResultFlag
        int PARKOVKA_FALIED = 0;      ///< ResultFlag of any failure; stays raised in free ride
        int DRIFT_FINISH = 0;         ///< the place reached, then kDriftFinishHandled
        int DRIFT_FALIED = 0;         ///< ResultFlag, or kDriftFinished
        int FOTO_modes = 0;           ///< 1 in photo mode
        float CAR_LEVEL_ = 0;         ///< the car's condition, 1 intact
        float start__race_timer = 0;  ///< seconds since the level's intro was closed
        float TRAFFIC_TIMER = 0;      ///< seconds until traffic may spawn again
        float grazz_alpha = 0;        ///< dirt or snow on the tyres, 0..1
        float grazz_alpha2 = 0;       ///< dust on the body, 0..2
        float grazz_alpha3 = 0;       ///< mud on the body, 0..1.5
        std::function<void(Object&)> SNOW_FX_;    ///< template: a winter tree is hit
        std::function<void(Object&)> SUMMER_FX_;  ///< template: any other tree is hit
        int RR = 0;                               ///< the drag car's torque in this run, N·m
        int CHASE = 0;                            ///< 1 while the police chase
        int POLICE_LOAD = 0;                      ///< 1 if the police are switched on
        int RALLY_ID_ = 0;              ///< checkpoints passed in this mini-game lap, 0..4
        bool RALLY_CHECKPOINT = false;  ///< one was just passed and wants its flash
        int RALLY_LAP = 0;              ///< from 1; 6 after the last lap
        int PZ = 0;                     ///< pieces counted on the puzzle screen
    } GAME_MANAGER;

    struct {
        int VIBRATOR = 0;            ///< 1: vibration is on
        int LANGUNAGE = 0;           ///< LanguageCode
        int WEATHER = 0;             ///< WeatherCode of the next play scene
        int CAR_COLOR = 0;           ///< paint, 0..11
        int STYLES_ = 0;             ///< livery 1..26, or 0 for paint
        int FILTERING = 0;           ///< 1: anisotropic filtering
        bool GDPR__ = false;         ///< personalised adverts are allowed
        int loading___ = 0;          ///< 1: a level was chosen and the loading panel is due
        int RESOLUTION_PERCENT = 0;  ///< render scale
        int RES_X_ORI = 0;           ///< the screen at first launch, pixels
        int RES_Y_ORI = 0;
        int RES_X = 0;  ///< the render size, pixels
        int RES_Y = 0;
        bool SERVICES_ENTER = false;  ///< the one sign-in has been started
    } MENU_MANAGER;

    struct {
        int CURRENT_MAP = 0;  ///< MapCode; every competition counts as the second map
    } LOCATION_MANAGER;

    struct {
        int BOOK_PICKUP = 0;  ///< PauseRequest
    } BOOK;

    // The player's car.

    struct {
        float my_speed = 0;   ///< km/h
        float my_rpm = 0;     ///< engine speed
        bool GEAR = false;    ///< in reverse
        float BOOST_ = 0;     ///< the nitro factor in effect, 1 without
        bool ON_ICE = false;  ///< stands on the winter map's ice
        int IN_WATER = 0;     ///< 1 while driving through water
        int in_air = 0;       ///< AirState
    } VHCCarControllerV2;

    struct {
        int DEFORM = 0;   ///< 1: a crash in this frame
        int DEFORM2 = 0;  ///< 1: the tail lights are broken
        int DEFORM3 = 0;  ///< 1: the headlights are broken
    } VHCCamManager;

    struct {
        float ANGLE = 0;  ///< 5 during a drag of the view, then falling by 2 a second
        float GAS = 0;    ///< the car's inputs, up to 15 frames old
        float STEER = 0;
    } look;

    struct {
        bool press = false;  ///< some driving control is held
    } VHCUIController;

    struct {
        float BOOST_FILL = 0;    ///< the nitro tank, 1 full; below 0 after running dry
        int CHECK_REALTIME = 0;  ///< 1: nitro is unlocked
    } BOOST_BUTTON;

    struct {
        int SPEED_UPGARDE = 0;  ///< the five upgrade levels, 0..9
        int ENGINE_UPGRADE = 0;
        int BRAKE_UPGRADE = 0;
        int STEER_UPGRADE = 0;
        int CARCAS_UPGRADE = 0;
        int SET_PARAM = 0;  ///< 1: the car should apply them again
    } DRIVER_XP;

    // Competitions and mini-games.

    struct {
        float sec = 0;       ///< seconds into a parking, racing or rally level
        int race_start = 0;  ///< 1 once the racing or rally clock runs
    } TIMER;

    struct {
        float sec = 0;   ///< seconds left of a drift level; 9999 before it starts
        int SEC_ID = 0;  ///< its length, seconds
    } TIMER2;

    struct {
        float sec = 0;  ///< seconds into a drag level
    } TIMER3;

    struct {
        float ALPHA2 = 0;  ///< opacity of the gate flash
    } RACING_MODE, RALLY_MODE;

    struct {
        int CURRENT_CHECKPOINT = 0;  ///< gates passed
        int ALL_DONE = 0;            ///< 1: all of them
    } checkpoint_control;

    struct {
        int CRASH = 0;          ///< 1: the car has just crashed
        int DRIFTING = 0;       ///< DriftState
        float score = 0;        ///< the running combo
        float TOTAL_score = 0;  ///< banked
        float ALPHA = 0;        ///< opacity of the score flash
    } DRIFT_SCORES;

    struct {
        bool DRIFT_MULT = false;  ///< a bonus gate was passed and waits to be scored
    } ADD_SCORE_DRIFT;

    struct {
        int SHIFT = 0;     ///< ShiftLight
        int PRERGREv = 0;  ///< 1: the car asks for the over-rev flash
    } PEREGREV;

    struct {
        bool IN_DRIFT_ZONE = false;  ///< stopped in the zone: the offer is due or open
        bool IN_RALLY_ZONE = false;
        bool IN_DRIFT_GAME = false;  ///< a run is on
        bool IN_RALLY_GAME = false;
        int DRIFT_MISSION_ACCES = 0;  ///< MissionAccess
        int RALLY_MISSION_ACCES = 0;
        bool RALLY_EXIT = false;  ///< the car is off the rally track
    } MINIGAME_ZONE;

    // The world.

    struct {
        int WANTED = 0;          ///< 1: the player is wanted
        float wanted_timer = 0;  ///< what is left of that; a unit lasts about 50 s
    } POLICE_CONTROL;

    struct {
        float fill = 0;  ///< the arrest bar and the bandit bar; above 0.99 the ride fails
    } POLICE_UI, BANDIT_UI;

    struct {
        int WATER_FALIED = 0;  ///< 1: the car has drowned
    } WATER_CONTROL;

    struct {
        bool GRAZZ = false;  ///< the car is in a dirt zone
    } DIRT_ZONE;

    // The story.

    struct {
        int BUSY = 0;              ///< 1 while a mission of any chapter runs
        int BUSY_NOW = 0;          ///< 1 while a mission message is on screen
        int ZADANIE_COMPLETE = 0;  ///< 1: the summer chapter's step is done
    } MISSION_MANAGER;

    struct {
        int ZADANIE_COMPLETE = 0;  ///< the same for the second map and the winter map
    } MISSION_MANAGER2, MISSION_MANAGER3;

    // The six mission counters, 0 empty and 1 full.

    struct {
        float boxes = 0;
    } ACCESORIES;

    struct {
        float boxes2 = 0;
    } ACCESORIES1;

    struct {
        float boxes3 = 0;
    } ACCESORIES2, ACCESORIES3;

    struct {
        float attention_timer = 0;
    } ATTENTION_TIMER;

    struct {
        float billboard = 0;
    } BILLLBOARDS;

    // Services.

    struct {
        float sec = 0;     ///< seconds until the periodic advert
        int ADS_FREE = 0;  ///< 1: it was just shown; the first reader clears this
    } TIMER1;

    struct {
        int RADIO_ = 0;                  ///< 1 while either radio plays
        int RADIO_STATION = 0;           ///< the offline station, 1..7
        bool RADIO_STATION_SEL = false;  ///< it was just chosen
    } RADIO_MANAGER;
};

extern Blackboard shared;

inline bool miniGameRunning() {
    return shared.MINIGAME_ZONE.IN_DRIFT_GAME || shared.MINIGAME_ZONE.IN_RALLY_GAME;
}

/// A mission runs, or one of its messages is on screen.
inline bool missionBusy() {
    return shared.MISSION_MANAGER.BUSY != 0 || shared.MISSION_MANAGER.BUSY_NOW != 0;
}

/// km/h.
inline float playerSpeed() { return shared.VHCCarControllerV2.my_speed; }

}  // namespace tamrin
