#pragma once

// What tells a chapter that a step is done: triggers that fill a counter or raise its flag.

#include "data/counters.h"
#include "platform/audio/audio.h"

namespace tamrin {

/// Shows a counter as the fill of its object's Image, and empties it when first shown.
class CounterBar : public Component {
public:
    explicit CounterBar(Counter shownCounter) : counter(shownCounter) {}

    const Counter counter;

    void onFirstFrame() override { valueOf(counter) = 0; }
    void onLateFrame() override;
};

template <Counter kCounter>
struct BarOf : CounterBar {
    BarOf() : CounterBar(kCounter) {}
};
using ACCESORIES = BarOf<Counter::Boxes>;
using ACCESORIES1 = BarOf<Counter::Medicine>;
using ACCESORIES2 = BarOf<Counter::Deliveries>;
using ACCESORIES3 = BarOf<Counter::Evidence>;
using ATTENTION_TIMER = BarOf<Counter::Attention>;
using BILLLBOARDS = BarOf<Counter::Billboards>;

/// A passenger's fear, as the fill of its object's Image. Full, it finishes a summer step.
class FEAR_TIMER : public Component {
public:
    static constexpr float kFrighteningKmh = 100;

    float TIMER = 0;  ///< 0..1

    void onFirstFrame() override { TIMER = 0; }
    void onLateFrame() override;
};

/// A trigger that counts a tenth and goes, if it is entered fast enough.
class SpeedGate : public Component {
public:
    const float aboveKmh;
    ClipPtr FIND;

    void onTriggerEnter(Collider& other) override;

protected:
    explicit SpeedGate(float kmh) : aboveKmh(kmh) {}
};

template <int kAboveKmh>
struct GateAbove : SpeedGate {
    GateAbove() : SpeedGate(kAboveKmh) {}
};
using checkpoint_mission = GateAbove<89>;
using checkpoint_mission1 = GateAbove<109>;
using checkpoint_mission2 = GateAbove<-1>;

/// A trigger that adds to a counter and goes, once the player has stopped in it.
class StopPoint : public Component {
public:
    ClipPtr SND;
    Ref<Object> OBJ;  ///< shown then

    void onTriggerStay(Collider& other) override;

protected:
    StopPoint(Counter counter, float share) : counter_(counter), share_(share) {}

private:
    Counter counter_;
    float share_;
};

/// Four fill the counter.
struct search_checkpoint : StopPoint {
    search_checkpoint() : StopPoint(Counter::Boxes, 0.251f) {}
};

/// Three fill it.
struct search_checkpoint1 : StopPoint {
    search_checkpoint1() : StopPoint(Counter::Boxes, 0.34f) {}
};

/// One of four deliveries.
struct finish_check3 : StopPoint {
    finish_check3() : StopPoint(Counter::Deliveries, 0.25f) {}
};

/// Stopping in it finishes a summer step, and removes whatever is tagged as belonging to that.
class finish_check1 : public Component {
public:
    void onTriggerStay(Collider& other) override;
};

/// Stopping in it finishes a step of the second or the winter chapter.
class finish_check5 : public Component {
public:
    void onTriggerStay(Collider& other) override;
};

/// The same at any speed.
class finish_check6 : public Component {
public:
    void onTriggerStay(Collider& other) override;
};

}  // namespace tamrin
