/*
 * Holds the 36 parking drives as a table of functions and builds a course by running one of them
 * on a fresh Course. Within an entry the chained calls run in the order of the drive, each going
 * on from the pose, lane, edge and direction that the calls before it left. Each entry opens with
 * lane() and closes with one park method, which picks the bay and adds the approach to it. Since
 * parkTailIn and parkParallel change direction themselves, they need a car that is rolling
 * forwards when they are reached, as it is in the entries that use them.
 */
#include <array>

#include "content/levels/parking/course.h"

namespace tamrin::parking {
namespace {

using enum Edge;
using enum Bay;
// The sides are used as numbers, so they must stay exactly 1 and -1. parkNoseIn divides the side
// by 5.5 to get a curvature, about 0.18 per metre to the right or to the left; a side of 2 would
// halve the radius to 2.75 m. parkParallel also stores it as kerbSide, by which the layout
// multiplies sideways offsets.
constexpr int kLeft = -1;
// For a bay entered backwards this is the side to which the tail goes. With parkTailIn the
// curvature is 1 / 4.5 and the travel negative, so a car at heading 0 backs to its right and ends
// at -90, its nose pointing left.
constexpr int kRight = 1;

using Drive = void (*)(Course&);

// Each course is as long as its gold limit allows: a brisk, clean drive takes about four fifths of
// it.
// clang-format off
constexpr std::array<Drive, 36> kCourses = {
    // First tier: wide lanes, and one new skill at a time.
    /*  1 */ [](Course& c) { c.lane(Cones, 6).go(44).parkAhead(Coned); },
    /*  2 */ [](Course& c) { c.lane(Cones, 6.4f).go(26).right(90, 10).go(14).parkAhead(Coned); },
    /*  3 */ [](Course& c) { c.lane(Cones, 6.4f).go(28).left(90, 9).go(10).left(90, 9).go(10)
        .right(90, 9).go(2).right(90, 9).go(8).parkAhead(Row); },
    /*  4 */ [](Course& c) { c.lane(Barriers, 6).go(11).left(45, 12).go(6).right(45, 12).go(8)
        .parkNoseIn(Row, kRight); },
    /*  5 */ [](Course& c) { c.lane(Cones, 6).go(8).slalom(3, 13, 1.6f).go(4).parkAhead(Garage); },
    /*  6 */ [](Course& c) { c.lane(Tyres, 6.2f).go(15).right(90, 9).go(4)
        .parkTailIn(Row, kLeft); },
    /*  7 */ [](Course& c) { c.lane(Barriers, 6).go(44).right(180, 8).go(26).left(180, 8).go(14)
        .parkAhead(Coned); },
    /*  8 */ [](Course& c) { c.lane(Blocks, 6).go(10).ramp(12, 1).go(6).ramp(12, -1).go(4)
        .left(90, 9).lane(Cones, 6).go(22).left(90, 8).go(20).parkNoseIn(Row, kRight); },
    /*  9 */ [](Course& c) { c.lane(Cones, 6).go(10).left(60, 10).go(10).right(150, 9).go(18)
        .left(90, 9).go(4).parkParallel(kRight); },
    /* 10 */ [](Course& c) { c.lane(Barrels, 6).go(8).slalom(3, 12, -1.7f).go(3).right(135, 8)
        .lane(Cones, 5.6f).go(6).right(45, 10).go(1).parkTailIn(Coned, kRight); },
    /* 11 */ [](Course& c) { c.lane(Barriers, 6).go(24).shunt().go(1).left(90, 6).lane(Cones, 5.4f)
        .go(9).parkAhead(Garage); },
    /* 12 */ [](Course& c) { c.lane(Tyres, 6).go(9).right(90, 8).go(12).left(90, 8)
        .lane(Blocks, 5.6f).go(3).ramp(12, 1.2f).go(4).ramp(12, -1.2f).go(3).left(90, 8)
        .lane(Cones, 5.6f).go(4).slalom(3, 12, 1.6f).go(4).left(90, 8).go(10)
        .parkTailIn(Row, kLeft); },

    // Second tier: narrower, with the skills put together.
    /* 13 */ [](Course& c) { c.lane(Barriers, 5.4f).go(18).left(90, 7).go(6).right(90, 7).go(10)
        .parkNoseIn(Garage, kLeft); },
    /* 14 */ [](Course& c) { c.lane(Cones, 5.4f).go(24).right(30, 9).left(240, 10).right(120, 7)
        .go(10).parkAhead(Row); },
    /* 15 */ [](Course& c) { c.lane(Blocks, 5.4f).go(14).left(35, 12).go(14).right(35, 12).go(10)
        .parkParallel(kLeft); },
    /* 16 */ [](Course& c) { c.lane(Tyres, 5.4f).go(9).right(120, 7).go(2).left(150, 7).go(10)
        .right(60, 9).go(4).left(90, 7).go(2).parkTailIn(Garage, kRight); },
    /* 17 */ [](Course& c) { c.lane(Blocks, 5.2f).go(8).ramp(14, 1.6f).go(3).right(90, 8).go(8)
        .right(90, 8).go(3).ramp(14, -1.6f).go(3).lane(Cones, 5.2f).left(90, 7).go(4)
        .parkAhead(Coned); },
    /* 18 */ [](Course& c) { c.lane(Barrels, 5.4f).go(10).left(45, 8).go(3).slalom(4, 11, 1.6f)
        .go(4).parkNoseIn(Row, kRight); },
    /* 19 */ [](Course& c) { c.lane(Cones, 5.4f).go(27).shunt().go(1).right(90, 5.5f).go(9).shunt()
        .go(1).right(90, 5.5f).lane(Cones, 5.4f).go(0.5f).parkAhead(Coned); },
    /* 20 */ [](Course& c) { c.lane(Barriers, 5.2f).go(12).left(90, 6.5f).go(6).right(90, 6.5f)
        .lane(Blocks, 3.6f).go(18).lane(Barriers, 5.2f).go(4).right(90, 6.5f).go(8)
        .parkParallel(kRight); },
    /* 21 */ [](Course& c) { c.lane(Barriers, 5.2f).go(48).left(90, 7).go(24).left(90, 7).go(30)
        .left(90, 6).go(10).left(90, 6).lane(Cones, 5.2f).go(10).parkTailIn(Coned, kLeft); },
    /* 22 */ [](Course& c) { c.lane(Cones, 5.2f).go(10).left(90, 7).go(18).right(90, 7).go(3)
        .slalom(3, 11, 1.7f).go(3).right(90, 7).lane(Blocks, 5.2f).go(6).ramp(14, 1.5f).go(8)
        .ramp(14, -1.5f).go(6).right(90, 7).lane(Tyres, 5.2f).go(30).right(90, 6).go(4).right(90, 6)
        .go(4).parkParallel(kLeft); },
    /* 23 */ [](Course& c) { c.lane(Cones, 5.4f).go(12).right(45, 8).go(14).shunt().go(1)
        .left(45, 7).lane(Barrels, 5.2f).go(8).right(60, 7).go(4).parkAhead(Row); },
    /* 24 */ [](Course& c) { c.lane(Tyres, 5).go(14).left(180, 6).go(2).right(180, 6).go(8)
        .right(60, 7).parkTailIn(Row, kLeft); },

    // Third tier: mazes, pinch points, high decks and long reverses.
    /* 25 */ [](Course& c) { c.lane(Barriers, 4.8f).go(8).right(90, 5.5f).go(6).left(180, 5.5f)
        .go(14).right(180, 5.5f).go(10).left(180, 5.5f).go(2).parkTailIn(Garage, kRight); },
    /* 26 */ [](Course& c) { c.lane(Blocks, 4.8f).go(10).ramp(16, 2).go(3).left(90, 7)
        .lane(Blocks, 3.6f).go(14).lane(Blocks, 4.8f).go(3).right(180, 7).go(4).ramp(16, -2).go(4)
        .lane(Barrels, 4.8f).slalom(2, 11, 1.7f).go(3).right(90, 6).go(6).parkParallel(kRight); },
    /* 27 */ [](Course& c) { c.lane(Cones, 4.8f).go(8).right(60, 6).left(120, 6).right(120, 6)
        .left(120, 6).right(60, 6).go(14).parkAhead(Garage); },
    /* 28 */ [](Course& c) { c.lane(Barriers, 5).go(20).left(90, 6).go(22).shunt().go(1)
        .right(90, 5.5f).lane(Cones, 5).go(12).left(90, 6).go(10).parkAhead(Row); },
    /* 29 */ [](Course& c) { c.lane(Blocks, 3.4f).go(20).lane(Blocks, 4.8f).go(4).right(135, 5.5f)
        .lane(Tyres, 3.6f).go(11).parkTailIn(Garage, kLeft); },
    /* 30 */ [](Course& c) { c.lane(Barrels, 4.8f).go(5).slalom(2, 10, -1.7f).go(2)
        .parkParallel(kRight); },
    /* 31 */ [](Course& c) { c.lane(Blocks, 4.6f).go(6).right(40, 8).go(2).ramp(8, 0.7f)
        .ramp(8, -0.7f).ramp(8, 0.7f).ramp(8, -0.7f).go(3).left(130, 6).lane(Barriers, 4.6f).go(14)
        .parkNoseIn(Row, kRight); },
    /* 32 */ [](Course& c) { c.lane(Tyres, 4.6f).go(36).left(180, 15).go(10).left(180, 10).go(2)
        .parkNoseIn(Coned, kLeft); },
    /* 33 */ [](Course& c) { c.lane(Barriers, 4.8f).go(26).shunt().go(1).left(90, 5.5f).go(10)
        .shunt().go(1).right(45, 6).go(1).right(135, 6).lane(Cones, 4.6f).go(4)
        .parkNoseIn(Garage, kLeft); },
    /* 34 */ [](Course& c) { c.lane(Blocks, 4.6f).go(9).left(90, 5.5f).go(3).right(90, 5.5f).go(3)
        .right(90, 5.5f).go(14).left(90, 5.5f).go(4).left(90, 5.5f).lane(Barrels, 3.4f).go(18)
        .lane(Cones, 4.6f).go(3).parkParallel(kRight); },
    /* 35 */ [](Course& c) { c.lane(Cones, 4.6f).go(6).slalom(3, 10, 1.8f).go(3).right(90, 6)
        .lane(Blocks, 4.8f).go(22).shunt().go(1).right(90, 5.5f).go(2).ramp(10, 0.8f)
        .ramp(10, -0.8f).go(1).parkAhead(Garage); },
    /* 36 */ [](Course& c) { c.lane(Tyres, 4.6f).go(8).right(90, 5.5f).go(3).lane(Blocks, 4.6f)
        .ramp(14, 1.8f).go(2).left(180, 6.5f).go(2).ramp(14, -1.8f).go(3).lane(Barrels, 4.6f)
        .slalom(2, 10, 1.7f).go(2).right(150, 5.5f).lane(Barriers, 3.4f).go(8).lane(Barriers, 4.6f)
        .go(3).right(30, 8).parkTailIn(Row, kLeft); },
};
// clang-format on

}  // namespace

// Level 1 as an example: go(44) adds 176 points, and parkAhead adds 18 and 14 more, which makes
// 209 with the starting point. The axle goes from -1.2 to 50.8 m, so the middle of the bay lies 52
// m from the start. In each entry that has ramps, the rises and falls add up to zero before any
// slalom or bay that follows. Keep it so, because the layout places slalom walls and bay props
// without passing a height.
Course courseOf(int level) {
    // Starting from a new Course keeps the lane, edge and direction of one level from leaking into
    // another.
    Course course;
    // Levels count from 1 and the table from 0. Level 0 becomes a huge index in the cast and level
    // 37 becomes 36, and at() throws std::out_of_range for both. The array's size is fixed: a 37th
    // entry would not compile, but a missing one would compile and leave a null pointer at the
    // end, to be called here.
    kCourses.at(static_cast<size_t>(level - 1))(course);
    return course;
}

}  // namespace tamrin::parking
