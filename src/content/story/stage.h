#pragma once

// How a mission's step is put into the world: as a list of pieces, each of which adds a goal or
// dresses the goal before it.
//
//     {"ZADANIE_1", {stopAt("filling_station"), passenger(kBorya), parked(Vehicle::Van)}}

#include "content/art/creatures/people.h"
#include "content/art/vehicles/vehicles.h"
#include "content/maps/kit/plan.h"
#include "content/story/guide.h"
#include "content/story/models.h"
#include "data/chapters/chapter.h"

namespace tamrin::story {

inline constexpr Color kGoalColour = rgb(0xffb21f);

/// A step that is being built.
struct Stage {
    MapCode map;
    const MapPlan& plan;
    Object& step;
    Object& backdrop;   ///< stays after the step, until the player has driven off
    Object& aftermath;  ///< the part of the backdrop that appears when the step is done
    Guide& guide;

    Ref<Object> banditBar;
    Ref<Object> failurePanel;
    Ref<Object> closingMessage;

    Plot spot{};  ///< of the latest goal; its front faces the way that a car comes from
    int peopleThere = 0;
    std::vector<Plot> taken{};

    /// On the paving, where the spot has any.
    Vec3 ground(Vec2 point) const;
};

using Piece = std::function<void(Stage&)>;

struct Step {
    std::string_view name;
    std::vector<Piece> pieces;
};

/// A bar on the HUD.
struct Gauge {
    std::string_view name;
    std::optional<Counter> counter;  ///< without one, it is the fear meter
    Words caption;
    std::string icon;
    int goals = 10;  ///< that fill it; 0 shows no figure
};

struct Setting {
    std::vector<Step> steps;
    std::vector<Gauge> gauges;
};

Setting summerSetting();
Setting secondSetting();
Setting winterSetting();

// Goals at one spot.

/// One of the map's named places, or the roadside nearest to a point.
struct Spot {
    Spot(const char* placeId) : place(placeId) {}
    Spot(Vec2 point, Words words) : near(point), name(std::move(words)) {}

    std::string_view place;
    Vec2 near{};
    Words name;
};

/// Stopping there finishes the step.
Piece stopAt(Spot spot, std::string icon = "place");
/// So does driving through. Not for the summer chapter.
Piece passThrough(Spot spot, std::string icon = "place");

enum class Call { FindOfFour, FindOfThree, Deliver };
/// One of several stops that fill a counter.
Piece callAt(Spot spot, Call call, Item item, std::string icon);
/// Points at a mini-game's zone, while the mission waits for a run.
Piece runOf(MiniGame game);

// Goals along a road.

/// The way through these points, for the pieces after it. Choose them between junctions.
Piece course(std::vector<Vec2> points);
/// The course must be driven at that speed. Its start is marked, and its first stretch left free.
Piece runUp(float kmh);
/// Ten arches, which ask for the speed on their banner.
Piece arches(Banner banner, Words label, std::string icon);
/// Ten things to drive over.
Piece pickups(Counter counter, Item item, Words label, std::string icon);
Piece hoardings(int count, Poster poster);
/// Marks the two ends of the course in turn, for a step that only asks for speed.
Piece endToEnd(float kmh, Words label);

// Dressing.

/// Moves on to a named place, only to dress it.
Piece dress(const char* place);
/// The same for the verge, that share of the way along the course.
Piece besideCourse(float share);

struct Extra {
    Person person;
    int variant = 0;
};

/// Waves at the spot, and is gone when the step is done.
Piece passenger(Extra extra);
/// Appears at the spot when the step is done.
Piece alights(Extra extra);
Piece people(std::vector<Extra> extras, Gesture gesture = Gesture::Stand);
Piece parked(Vehicle vehicle, Color paint = kWhite);
Piece props(Scenery kind, int count = 1);
/// Flames on one of the two buildings that burn.
Piece blaze(int building);

// Bandits. The bar drains for each one who is far off, so a step has a car or guards, not both.

/// A man on foot at the spot.
Piece guard();
/// A car that waits beside the way from one point towards another, and follows once it is passed.
Piece ambush(Vec2 waitingNear, Vec2 towards);

}  // namespace tamrin::story
