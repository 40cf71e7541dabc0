#pragma once

#include "platform/ui/graphics.h"
#include "play/mini_game.h"

namespace tamrin {

/// Five timed laps of the winter map's loop. The clock counts frames, fifty to its second, and the
/// saved records rely on that.
class RallyGame : public MiniGame {
public:
    static constexpr int kLaps = 5;

    // The panel's three pages.
    WIRE(Object, RALLY_MAIN_UI);
    WIRE(Text, RALLY_UI_BEST_SCORE);
    WIRE(Object, RALLY_FINISH_UI);
    WIRE(Text, RALLY_UI_CURRENT_SCORE);
    WIRE(Text, RALLY_UI_BEST_SCORE2);
    WIRE(Object, RALLY_FINISH2_UI);  ///< the run ended off the track

    // The run's display.
    WIRE(Object, RALLY_UI_GAME);
    WIRE(Text, RALLY_TIME_TXT);
    WIRE(Text, RALLY_LAP_TXT);
    WIRE(Object, RALLY_EXIT_UI);

    void offer();
    void step();

    void START_RALLY();
    void CLOSE_RALLY();
    void SHOW_RALLY_RECORDS();

private:
    void showPage(const Ref<Object>& page);
    void showProgress();
    void endRun(const Ref<Object>& page);
    void recordTime();

    float exit_timer = 0;  ///< seconds off the track
    int hundredths_ = 0;   ///< the run's time
};

}  // namespace tamrin
