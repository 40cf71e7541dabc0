#pragma once

#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// Scores the drift scene, and shows the running combo on its own object's Text.
class DRIFT_SCORES : public Component {
public:
    /// The gates double without end, so the counts stop here.
    static constexpr float kMostPoints = 9'999'999;

    WIRE(SpriteRenderer, FX);  ///< the flash of a doubling gate
    WIRE(Object, LOW_SPEED);
    WIRE(Object, TIEMR);  ///< the countdown, hidden until the car moves
    ClipPtr SND;          ///< a combo is banked
    WIRE(Image, CRASH_IAMGE);
    WIRE(Text, TOTAL_TEXT);
    WIRE(Image, TOTAL_IMG);
    WIRE(Text, TOTAL_TEXT2);  ///< the total with its caption

    void onCreate() override;
    void onLateFrame() override;

private:
    void warnOfLowSpeed();
    void showScores();
    void runBankCountdown();
    void servePenalty();
    void scoreDrift();

    float TT2 = 0;  ///< seconds of sliding too slowly, 0..3
    float TT = 0;   ///< seconds without drifting until the combo is banked; 0 without a combo
    float SCORE_MULTIPLIER = 0;
    int SCORE_MULTI = 0;   ///< its whole part
    float CRASH_TIME = 0;  ///< seconds left of a crash's penalty
};

}  // namespace tamrin
