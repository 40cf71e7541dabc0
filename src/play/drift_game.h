#pragma once

#include "platform/ui/graphics.h"
#include "play/mini_game.h"

namespace tamrin {

/// The timed drift run on the frozen lake. Points are earned by the frame.
class DriftGame : public MiniGame {
public:
    // The panel's two pages.
    WIRE(Object, DRIFT_MAIN_UI);
    WIRE(Text, DRIFT_UI_BEST_SCORE);
    WIRE(Object, DRIFT_FINISH_UI);
    WIRE(Text, DRIFT_UI_CURRENT_SCORE);
    WIRE(Text, DRIFT_UI_BEST_SCORE2);

    // The run's display.
    WIRE(Object, DRIFT_UI_GAME);
    WIRE(Text, DRIFT_CURRENT_SCORE);  ///< the combo
    WIRE(Text, DRIFT_MAIN_SCORE);     ///< the total
    WIRE(Text, DRIFT_TIME_TXT);
    WIRE(Image, DRIFT_UI_SCORE_ADD);   ///< flashes when a combo is banked
    WIRE(Image, DRIFT_UI_SCORE_BURN);  ///< flashes when one is lost
    WIRE(Object, DRIFT_UI_RETURN);
    WIRE(Object, DRIFT_UI_LOWSPEED);
    ClipPtr DRIFT_ADD_SND;

    void offer();
    void step();

    void START_DRIFT();
    void CLOSE_DRIFT();
    void SHOW_DRIFT_RECORDS();

private:
    void hidePanel();
    void watchIce();
    void watchSpeed();
    void takeBonus();
    void tickClock();
    void takeCrash();
    void scoreDrift();
    void restCombo();
    void addPoints(int kmhPerPoint);
    void endRun();

    struct Run {
        float ice_timer = 0;          ///< seconds off the ice
        float low_speed = 0;          ///< seconds too slow
        int DRIFT_TIME_ = 199;        ///< seconds left
        float DRIFT_TT_ = 0;          ///< since that last fell
        int DRIFT_CURSCORE_ = 0;      ///< the combo
        int DRIFT_ALLSCORE_ = 0;      ///< the banked total
        float DRIFT_MULTIPLIER_ = 0;  ///< grows by one in each second of a drift
        float DRIFT_ADD_SCORE = 0;    ///< seconds of this drift
        float DRIFT_ADD_ = 0;         ///< seconds until the combo is banked
        float DRIFT_CRASHTIME_ = 0;   ///< seconds without scoring after a crash
    } run_;
};

}  // namespace tamrin
