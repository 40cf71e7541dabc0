/*
 * Builds the part of the drag strip that is the same in each level: track, walls, lights, stands,
 * start tree and finish. Positions are given as x across the strip and z along it, with the start
 * line at z = 0 and the finish at kLength. build makes one Venue and passes it to the helpers,
 * which add their pieces to it. While the game runs, each TreeLamp copies a start light of the
 * HUD, and the finish volume carries the component that checks for the finish.
 */
#include "content/levels/drag/strip.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/painter.h"
#include "content/sound/sounds.h"
#include "play/game_manager.h"
#include "play/gates.h"

namespace tamrin::drag_strip {
namespace {

// Inside the asphalt's edge at 8 m, and 2.2 m beyond the outer line of a lane at 5.4 m.
constexpr float kWallOffset = 7.6f;
constexpr float kStagingLength = 40;
constexpr float kRunOff = 560;  // the strongest car needs it all to stop
// Runs from z = -40 to 1760, which paintTrack covers in 45 pieces of 40 m.
const Area kAsphalt{{-8, -kStagingLength}, {8, kLength + kRunOff}};

/// A lamp of the start tree, which burns with one of the HUD's start lights.
class TreeLamp : public Component {
public:
    WIRE(Object, leader);
    WIRE(Object, glow);
    bool staysOn = false;

    void onLateFrame() override {
        // A lamp goes dark with its leader, except the one with staysOn, which burns on while the
        // race timer is above kGoTime.
        setShown(glow, leader->activeSelf() ||
                           (staysOn && shared.GAME_MANAGER.start__race_timer > kGoTime));
    }
};

void addStartTree(Venue& venue, GAME_MANAGER& game) {
    Object& tree = venue.volume("start tree", {0, 9}, {0.4f, 3.4f, 0.4f}, 0, false);
    const std::pair<Ref<Object>, Color> lamps[] = {{game.START_1, rgb(0xff3b30)},
                                                   {game.START_2, rgb(0xffc400)},
                                                   {game.START_3, rgb(0x2ee66b)}};
    MeshBuilder frame;
    frame.color(kRoadYellow).box({0, 0.2f, 0}, {0.6f, 0.4f, 0.6f});
    frame.color(rgb(0x8a929c)).cylinder(Vec3{0}, {0, 1.6f, 0}, 0.07f);
    frame.color(rgb(0x22262c)).bevelBox({0, 2.4f, 0}, {1.15f, 1.8f, 0.25f}, 0.06f);
    // The rows come at 2.95, 2.4 and 1.85 m, within the box that spans 1.5 to 3.3 m.
    float height = 2.95f;
    for (const auto& [leader, color] : lamps) {
        Object& glow = tree.addChild("glow");
        MeshBuilder lenses;
        for (const float x : {-0.28f, 0.28f}) {
            // The dim lens belongs to the frame and is there all the time. The bright one is 1 cm
            // larger and 1 cm nearer the driver, so it covers the dim one when lit.
            frame.color(color.shaded(0.3f)).sphere({x, height, -0.1f}, 0.19f);
            lenses.sphere({x, height, -0.11f}, 0.2f);
            effects::flare(glow.addChild("halo", {x, height, -0.4f}), color, 1.3f);
        }
        glow.add<MeshRenderer>(lenses.share(), makeMaterial({.color = color, .lit = false}));
        // Sits on the tree and not on the glow, so that hiding the glow does not hide the object
        // that has to show it again.
        auto& lamp = tree.add<TreeLamp>();
        lamp.leader = leader;
        lamp.glow = glow;
        lamp.staysOn = leader.get() == game.START_3.get();
        height -= 0.55f;
    }
    // Must follow the loop, which still adds the dim lenses to the frame.
    tree.add<MeshRenderer>(frame.share(), makeMaterial());
}

void paintTrack(Venue& venue) {
    constexpr float kPiece = 40;  // short pieces, so that those out of sight are not drawn
    for (int piece = 0; kAsphalt.min.y + kPiece * float(piece) < kAsphalt.max.y; ++piece) {
        const float z = kAsphalt.min.y + kPiece * float(piece);
        for (const float side : {-1.f, 1.f}) {
            const auto along = [&](float x) {
                return std::vector<Vec2>{{side * x, z}, {side * x, z + kPiece}};
            };
            venue.line(along(0.16f), 0.14f, kRoadYellow);
            // A lane is centred on kLaneOffset and begins at the centre line, so its outer line
            // lies at twice that, 5.4 m.
            venue.line(along(2 * kLaneOffset), 0.18f);
            // The rubber is darkest where cars launch and fades down the strip: 0.55 at z = 0,
            // 0.35 at z = 150.
            for (const float wheel : {-0.7f, 0.7f})
                venue.smear(along(kLaneOffset + wheel), 1.1f, lerp(0.55f, 0.15f, z / 300));
        }
    }
    venue.block({0, 0}, {2 * kWallOffset, 0.4f}, 0, kRoadWhite);
    // Odd rows start one column later, which makes the chequers. Column centres run from -6.5 to
    // 6.5, so the pattern is 14 m wide.
    for (int row = 0; row < 4; ++row)
        for (int column = row % 2; column < 14; column += 2)
            venue.block({column - 6.5f, kLength + row}, {1, 1}, 0, kRoadWhite);
}

void addDistanceBoard(Venue& venue, int metres) {
    const MaterialPtr face =
        makeMaterial({.mainTexture = paintTexture(
                          256, 128,
                          [metres](Painter& p) {
                              p.fill(kWhite).rect({6, 6}, {244, 116}, rgb(0x15306b), 10);
                              p.text(std::to_string(metres), {128, 64},
                                     {.size = 96, .face = Typeface::BlackItalic}, kWhite);
                          },
                          Wrap::Clamp),
                      .lit = false});
    MeshBuilder board;
    board.panel({0, 3.2f, 0}, {3.2f, 1.6f}, -kForward);
    // Pins the posts to one point of the face's texture, 2.56 pixels in. That is in the white
    // margin, left of the blue plate that starts at 6, so the posts show their own grey.
    board.uv(UvRect::point({0.01f, 0.5f})).color(rgb(0x4a5058));
    for (const float x : {-1.2f, 1.2f}) board.box({x, 2, 0.08f}, {0.12f, 4, 0.12f});
    const MeshPtr mesh = board.share();
    for (const float side : {-1.f, 1.f})
        venue.batch.add(mesh, face, transformOf(onVenue({side * 10, static_cast<float>(metres)})));
}

void addSide(Venue& venue, LampField& floodlights, float side) {
    const float facing = side > 0 ? 270 : 90;
    const auto fromTo = [side](float x, float from, float to) {
        return std::vector<Vec2>{{side * x, from}, {side * x, to}};
    };
    const float end = kAsphalt.max.y;
    // The four walls share their end points, so they leave no gap: -40, 140, 1080, 1260 and 1760
    // m.
    venue.wall(Scenery::SponsorBoard, fromTo(kWallOffset, -kStagingLength, 140));
    venue.wall(Scenery::RaceBarrier, fromTo(kWallOffset, 140, kLength - 120));
    venue.wall(Scenery::SponsorBoard, fromTo(kWallOffset, kLength - 120, kLength + 60));
    venue.wall(Scenery::ConcreteBarrier, fromTo(kWallOffset, kLength + 60, end), true, 1);

    constexpr float kPitch = 40;             // metres between the floodlights
    // Right-hand lights stand at -12, 28, 68 and left-hand ones at 8, 48, 88, so there is one
    // every 20 m along the strip.
    const float first = side > 0 ? -12 : 8;  // the two sides take turns
    for (int light = 0; first + kPitch * float(light) < end; ++light) {
        const float z = first + kPitch * float(light);
        venue.show(Scenery::Floodlight, {side * 11, z}, facing);
        floodlights.lamps.push_back(
            {onVenue({side * 10.2f, z}, 13.2f), rgb(0xfff4dc).shaded(0.62f), 27, 9});
    }
    for (const float first : {-8.f, 560.f, kLength - 70})
        for (int i = 0; i < 4; ++i)
            venue.show(Scenery::Grandstand, {side * 18, first + 25.f * i}, facing);
}

void addCrowd(Venue& venue, float z) {
    auto& crowd = venue.root.addChild("crowd", onVenue({0, z}, 4)).add<AudioSource>();
    crowd.clip = clip(Sound::crowd);
    crowd.loop = crowd.playsWhenEnabled = true;
    crowd.spatialBlend = 1;
    crowd.dopplerLevel = 0;
    crowd.minDistance = 45;
    crowd.maxDistance = 220;
    crowd.setVolume(0.4f);
}

}  // namespace

std::vector<Vec3> viewpoints() {
    std::vector<Vec3> places;
    // The last view is at z = 1664, since the next step, 1774, is past the asphalt.
    for (int z = 14; float(z) < kAsphalt.max.y; z += 110)
        places.push_back(onVenue({8.6f, float(z)}, 3));
    return places;
}

void build(Object& root, GAME_MANAGER& game) {
    Venue venue(root, 5);
    venue.ground(kAsphalt, 4);
    paintTrack(venue);
    addStartTree(venue, game);
    auto& floodlights = root.add<LampField>();
    for (const float side : {-1.f, 1.f}) addSide(venue, floodlights, side);
    for (const float z : {kAsphalt.min.y, kAsphalt.max.y})
        venue.wall(Scenery::RaceBarrier, {{-kWallOffset, z}, {kWallOffset, z}});
    // Boards stand at 200 to 1000 m; the finish itself gets none, because the test is strict.
    for (int metres = 200; metres < kLength; metres += 200) addDistanceBoard(venue, metres);
    // Each crowd is heard from about the middle of a group of four grandstands: the first group
    // stands at z = -8 to 67, the last at 1130 to 1205.
    for (const float z : {30.f, 600.f, kLength - 30}) addCrowd(venue, z);

    venue.show(Scenery::Gantry, {0, 22}, 0, int(GantryBanner::Start));
    venue.show(Scenery::Gantry, {0, 600}, 0, int(GantryBanner::Tamrin));
    venue.show(Scenery::Gantry, {0, kLength}, 0, int(GantryBanner::Finish));
    venue.show(Scenery::ControlTower, {-17, -28}, 90);
    venue.show(Scenery::ControlTower, {17, kLength + 26}, 270);
    venue.woods(kAsphalt, 42, 70, 600);
    // The box is 10 m long about kLength + 5, so it begins right at the finish line, and it
    // reaches from wall to wall to catch both lanes.
    venue.volume("finish", {0, kLength + 5}, {2 * kWallOffset, 6, 10}, 0, true)
        .add<finish_check2>();
}

}  // namespace tamrin::drag_strip
