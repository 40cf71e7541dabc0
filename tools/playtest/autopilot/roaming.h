#pragma once

// The autopilot of free ride. It reads the map's plan and what stands near the car, and acts by
// touches alone.

#include "content/maps/kit/plan.h"
#include "data/blackboard.h"
#include "playtest/workbench.h"

namespace tamrin {

/// From the main menu: chooses the map and the weather, launches, and closes the welcome.
void launchFreeRide(Workbench& bench, int map, WeatherCode weather = kSunny);

/// Presses the button of a level-up, book, puzzle, welcome or advert panel, if one is up. True if
/// it did.
bool answerPanel(Workbench& bench);

/// How a drive is to go.
struct Errand {
    bool stop = true;     ///< come to rest at the end, rather than drive through it
    float mostKmh = 999;  ///< on top of each road's own limit
    /// Above 0: the open road is taken as fast as its bends allow, up to this, whatever its usual
    /// pace.
    float hurryKmh = 0;
    bool byRoad = true;  ///< false: straight across country, for a goal within 300 m or so
    float mostSeconds = 900;
    /// Ends the drive early, as a success. Asked every frame, before any panel is answered.
    std::function<bool()> until{};
};

/// Drives the player's car about the loaded map: in the right-hand lane, round whatever is in the
/// way, turning round and backing out when it must, and answering panels. Each drive returns false
/// if the time ran out or the ride failed (arrest, bandits, drowning); `trouble()` then says why.
/// The controls are let go at the end.
class Roamer {
public:
    explicit Roamer(Workbench& bench);
    ~Roamer();

    /// To any point: by road as far as roads go, and the rest across country.
    bool driveTo(Vec3 goal, const Errand& errand = {});
    /// Along a route, from wherever the car is.
    bool drive(const Route& route, const Errand& errand = {});
    /// Along exactly this line, which starts near the car: through pickups, or into things to be
    /// knocked over.
    bool follow(const std::vector<Vec3>& line, const Errand& errand = {});
    /// Stands, answering panels, until the condition holds.
    bool waitUntil(const std::function<bool()>& condition, float mostSeconds);

    /// Through the tunnel to the other map.
    bool crossTunnel();

    /// Asked, while the car is held, for panels that `answerPanel` does not know. Returns true if
    /// it pressed something.
    std::function<bool()> onPanel;

    struct Log {
        float metres = 0;
        int stuck = 0;  ///< times that the car had to back away from something
        std::vector<Vec2> stuckAt{};
        int fell = 0;  ///< times that it overturned or went under the ground
    };
    const Log& log() const;
    const std::string& trouble() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tamrin
