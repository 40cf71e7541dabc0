/*
 * Describes every kind of vehicle as data: a body shape, an optional function that adds parts to
 * the shell, an optional livery painter and two beacon colours. designOf looks a kind up by its
 * enum value, and the two kinds of function run later, when the vehicle's meshes and texture are
 * made. They take their positions from the shape where they can, but several heights and offsets
 * are fixed numbers that suit one shape. The saloon and the van each serve more than one design,
 * so changing either also moves the ground under its liveries.
 */
#include "content/art/vehicles/designs.h"

#include "content/art/car/exterior.h"
#include "content/art/coachwork/materials.h"
#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {
namespace {

constexpr Color kPoliceBlue = rgb(0x1a47b8);
constexpr Color kSignalRed = rgb(0xd8232a);
constexpr Color kBeaconBlue = rgb(0x2f6bff);

// Lengths are in metres and run along z, forwards positive. Screens and window edges give z at the
// foot and then at the top, and each window lists its rear edge before its front one. The middle
// door edge, -0.26, is centred in the pillar between the windows, which runs from -0.3 to -0.22.
// With 0.09 of bumper at both ends the saloon is 4.44 long, close to the 4.5 allowed for small
// vehicles.
const BodyShape kSaloon{
    .nose = 2.06f,
    .tail = -2.2f,
    .halfWidth = 0.87f,
    .halfWheelbase = 1.33f,
    .wheelRadius = 0.31f,
    .sillY = 0.22f,
    .beltY = 0.92f,
    .noseY = 0.8f,
    .tailY = 0.93f,
    .roofY = 1.42f,
    .roofHalfWidth = 0.63f,
    .windscreen = {0.88f, 0.3f},
    .rearScreen = {-1.56f, -0.96f},
    .windows = {{{-1.3f, -0.82f}, {-0.3f, -0.32f}}, {{-0.22f, -0.26f}, {0.82f, 0.24f}}},
    .doorEdges = {-1.2f, -0.26f, 0.86f}};

const BodyShape kHatchback{
    .nose = 1.78f,
    .tail = -1.68f,
    .halfWidth = 0.79f,
    .halfWheelbase = 1.15f,
    .wheelRadius = 0.28f,
    .sillY = 0.2f,
    .beltY = 0.88f,
    .noseY = 0.77f,
    .tailY = 0.88f,
    .roofY = 1.4f,
    .roofHalfWidth = 0.6f,
    .windscreen = {0.78f, 0.28f},
    .rearScreen = {-1.56f, -1.0f},
    .windows = {{{-1.25f, -0.84f}, {-0.45f, -0.47f}}, {{-0.36f, -0.4f}, {0.72f, 0.22f}}},
    .doorEdges = {-0.4f, 0.74f}};

const BodyShape kEstate{.nose = 2.0f,
                        .tail = -2.18f,
                        .halfWidth = 0.84f,
                        .halfWheelbase = 1.28f,
                        .wheelRadius = 0.3f,
                        .sillY = 0.22f,
                        .beltY = 0.9f,
                        .noseY = 0.84f,
                        .tailY = 0.9f,
                        .roofY = 1.46f,
                        .roofHalfWidth = 0.67f,
                        .windscreen = {0.8f, 0.42f},
                        .rearScreen = {-2.07f, -1.85f},
                        .windows = {{{-1.93f, -1.73f}, {-1.14f, -1.1f}},
                                    {{-1.04f, -1.02f}, {-0.24f, -0.24f}},
                                    {{-0.16f, -0.17f}, {0.74f, 0.36f}}},
                        .doorEdges = {-1.09f, -0.2f, 0.8f},
                        .lamps = LampStyle::Round};

const BodyShape kOffRoader{
    .nose = 1.8f,
    .tail = -1.85f,
    .halfWidth = 0.87f,
    .halfWheelbase = 1.17f,
    .wheelRadius = 0.38f,
    .sillY = 0.38f,
    .beltY = 1.14f,
    .noseY = 1.08f,
    .tailY = 1.14f,
    .roofY = 1.8f,
    .roofHalfWidth = 0.73f,
    .windscreen = {0.62f, 0.42f},
    .rearScreen = {-1.76f, -1.66f},
    .windows = {{{-1.6f, -1.52f}, {-0.52f, -0.52f}}, {{-0.42f, -0.42f}, {0.56f, 0.36f}}},
    .doorEdges = {-0.47f, 0.62f},
    .lamps = LampStyle::Round};

// The one side window ends at z = 0.24, which leaves the flank behind it free for the lettering
// and signs of the van liveries.
const BodyShape kVan{.nose = 2.2f,
                     .tail = -2.45f,
                     .halfWidth = 0.96f,
                     .halfWheelbase = 1.45f,
                     .wheelRadius = 0.34f,
                     .sillY = 0.28f,
                     .beltY = 1.2f,
                     .noseY = 0.98f,
                     .tailY = 1.2f,
                     .roofY = 2.1f,
                     .roofHalfWidth = 0.82f,
                     .windscreen = {1.5f, 0.92f},
                     .rearScreen = {-2.37f, -2.3f},
                     .windows = {{{0.24f, 0.24f}, {1.44f, 0.86f}}},
                     .doorEdges = {-0.9f, 0.16f, 0.98f}};

// Covers the cab alone: its tail at 0.95 lies ahead of the rear axle at -1.8. The rest of the
// lorry comes from addLoad, and cabOnly makes the size and the rear lamps follow the load instead
// of this tail.
const BodyShape kLorryCab{.nose = 2.75f,
                          .tail = 0.95f,
                          .halfWidth = 1.08f,
                          .halfWheelbase = 1.8f,
                          .wheelRadius = 0.45f,
                          .sillY = 0.42f,
                          .beltY = 1.5f,
                          .noseY = 1.2f,
                          .tailY = 1.5f,
                          .roofY = 2.36f,
                          .roofHalfWidth = 0.94f,
                          .windscreen = {2.4f, 2.12f},
                          .rearScreen = {1.03f, 1.08f},
                          .windows = {{{1.4f, 1.4f}, {2.34f, 2.06f}}},
                          .doorEdges = {1.25f},
                          .lamps = LampStyle::Round,
                          .cabOnly = true};

void addRoofRack(Shell& shell, const BodyShape& shape) {
    // The rails stand 6 cm above the roof and 8 cm in from its edge. On the estate they run from z
    // = -1.65 to 0.07.
    const float y = shape.roofY + 0.06f, x = shape.roofHalfWidth - 0.08f;
    const float rear = shape.rearScreen.high + 0.2f, front = shape.windscreen.high - 0.35f;
    usePlain(shell.trim, kBlackPlastic);
    // Each rail bends down at both ends to 3 cm below the roof height, so the open tube ends are
    // buried in the roof.
    for (const float side : {-x, x}) {
        shell.trim.tube({{side, y - 0.09f, rear - 0.08f},
                         {side, y, rear},
                         {side, y, front},
                         {side, y - 0.09f, front + 0.08f}},
                        0.018f, 4, Ends::Open);
    }
    for (const float share : {0.15f, 0.85f})
        shell.trim.box({0, y, glm::mix(rear, front, share)}, {2 * x, 0.025f, 0.05f});
}

void addExpeditionKit(Shell& shell, const BodyShape& shape) {
    addRoofRack(shell, shape);
    // Positions are relative to this place for as long as the returned object lives, so it must be
    // kept although nothing reads it. The quarter turn about y points the wheel's axle along the
    // car and lays the spare flat against the tail.
    const auto spare = shell.trim.at({0, shape.tailY - 0.02f, shape.tail - 0.12f}, {0, 90, 0});
    addPlainWheel(shell.trim, Vec3(0), 0.33f, 12);
}

void addLoad(Shell& shell, const BodyShape& shape) {
    constexpr float kFloor = 1.05f, kWidth = 2.24f;
    MeshBuilder& trim = shell.trim;
    // The load starts 8 cm behind the cab and ends at kLorryTail: 0.95 - 0.08 + 3.1 gives a length
    // of 3.97, centred at z = -1.115.
    const float length = shape.tail - 0.08f - kLorryTail, middle = kLorryTail + length / 2;
    const Vec3 centre(0, (kFloor + kLorryHeight) / 2, middle),
        size(kWidth, kLorryHeight - kFloor, length);
    // The same box is added three times with different faces, so that sides, doors and plain
    // panels get their own surface. The underside is left out because the black floor frame below
    // covers it.
    useTrim(trim, TrimPatch::LorrySide).box(centre, size, face::left | face::right);
    useTrim(trim, TrimPatch::LorryDoors).box(centre, size, face::back);
    usePlain(trim, rgb(0xdedcd4)).box(centre, size, face::top | face::front);
    usePlain(trim, kBlackPlastic)
        .box({0, kFloor - 0.05f, middle}, {kWidth + 0.02f, 0.1f, length + 0.02f});
    // The chassis beam reaches up to 0.95, where the floor frame begins. The rear bar ends at z =
    // -3.09, so the plate and lamps at -3.1 stand 1 cm clear of it.
    trim.box({0, 0.72f, -0.4f}, {0.9f, 0.46f, 5.2f})
        .box({0, 0.7f, kLorryTail + 0.06f}, {kWidth - 0.1f, 0.24f, 0.1f});
    useTrim(trim, TrimPatch::Plate).panel({0, 0.7f, kLorryTail}, {0.46f, 0.1f}, -kForward);
    // Only what follows this mark is mirrored: the lamp, the tank and the mudflap. Mirroring from
    // the start would double the load and the cab's trim.
    const auto half = trim.mark();
    // lampsOf in vehicles.cpp moves the lorry's glowing lamps to this same point, so the two must
    // change together.
    useTrim(trim, TrimPatch::TailLamp).panel({0.8f, 0.7f, kLorryTail}, {0.44f, 0.15f}, -kForward);
    usePlain(trim, rgb(0x8d9198)).cylinder({0.78f, 0.66f, -0.5f}, {0.78f, 0.66f, 0.55f}, 0.24f, 8);
    // The flap hangs at z = -2.36, 11 cm behind the rear tyre, which ends at -1.8 - 0.45 = -2.25.
    usePlain(trim, kRubber)
        .box({0.92f, 0.62f, -shape.halfWheelbase - 0.56f}, {0.36f, 0.7f, 0.02f})
        .mirrorX(half);
}

void addLightBar(Shell& shell, const BodyShape& shape, Color left, Color right) {
    const auto bar = shell.trim.at(lightBarCentre(shape));
    usePlain(shell.trim, kBlackPlastic).box({0, -0.07f, 0}, {1.04f, 0.06f, 0.16f});
    usePlain(shell.trim, kChrome).box(Vec3(0), {0.24f, 0.09f, 0.18f});
    // Each lens is 0.4 wide and centred 0.32 out, so it meets the chrome block at 0.12 and ends
    // flush with the base at 0.52. addBeacons repeats these offsets and the half depth of 0.1 to
    // put its lamps on the lens faces.
    usePlain(shell.trim, left).bevelBox({-0.32f, 0.01f, 0}, {0.4f, 0.11f, 0.2f}, 0.03f);
    usePlain(shell.trim, right).bevelBox({0.32f, 0.01f, 0}, {0.4f, 0.11f, 0.2f}, 0.03f);
}

void addSpoiler(Shell& shell, const BodyShape& shape) {
    const auto wing = shell.trim.at({0, shape.tailY + 0.16f, shape.tail + 0.18f});
    usePlain(shell.trim, kRubber).box(Vec3(0), {1.5f, 0.03f, 0.24f});
    // The struts reach 0.16 below the wing, which is exactly down to tailY.
    for (const float x : {-0.5f, 0.5f}) shell.trim.box({x, -0.08f, 0}, {0.04f, 0.16f, 0.14f});
}

void policeLivery(Skin& skin) {
    // The band runs from 0.5 to 0.74 in height, and the lettering and star sit at its middle,
    // 0.62. Points on the flanks are z and then height.
    skin.base(rgb(0xf4f5f7)).band(0.5f, 0.74f, kPoliceBlue);
    skin.flanks([](SkinPainter& side) {
        side.text("POLICE", {-0.05f, 0.62f},
                  {.size = 0.23f, .face = Typeface::Black, .spacing = 0.08f}, kWhite);
        side.upright({-1.85f, 0.62f}, 1,
                     [](Painter& p) { p.fill(Path::star(Vec2(0), 0.1f, 0.042f), rgb(0xffd54a)); });
    });
    skin.top([](SkinPainter& top) {
        // On the top, points are z and then x. The front patch covers 1.2 to 1.82, between the
        // foot of the windscreen at 0.88 and the nose at 2.06.
        top.p.rect({1.2f, -0.55f}, {0.62f, 1.1f}, kPoliceBlue, 0.05f)
            .rect({-2.3f, -0.55f}, {0.55f, 1.1f}, kPoliceBlue);
        top.upright({1.5f, 0}, -1, [](Painter& p) {
            p.text("POLICE", Vec2(0), {.size = 0.27f, .face = Typeface::Black}, kWhite);
        });
    });
}

void banditLivery(Skin& skin) {
    skin.base(rgb(0x1c1d21)).stripes(0.05f, 0.2f, rgb(0x9d1218));
    skin.flanks([](SkinPainter& side) {
        // Three slanting slashes, 0.2 apart, that stay between the sill at 0.22 and the belt line
        // at 0.92.
        for (const float z : {-0.6f, -0.4f, -0.2f})
            side.p.polygon({{z, 0.32f}, {z + 0.3f, 0.62f}, {z + 0.5f, 0.9f}, {z + 0.22f, 0.64f}},
                           rgb(0xb5161d));
    });
}

void ambulanceLivery(Skin& skin) {
    // Drawn about the origin so that upright can place and scale it. At 0.56 the disc's radius is
    // about 0.31, so on the flank it spans heights 1.31 to 1.93, between the red band and the
    // roof.
    const auto cross = [](Painter& p) {
        p.circle(Vec2(0), 0.55f, kSignalRed)
            .rect({-0.38f, -0.12f}, {0.76f, 0.24f}, kWhite)
            .rect({-0.12f, -0.38f}, {0.24f, 0.76f}, kWhite);
    };
    skin.base(rgb(0xf7f6f0)).band(0.8f, 1.04f, kSignalRed);
    skin.flanks([&](SkinPainter& side) {
        side.upright({-1.55f, 1.62f}, 0.56f, cross);
        side.text("AMBULANCE", {-0.3f, 0.92f},
                  {.size = 0.21f, .face = Typeface::Black, .spacing = 0.06f}, kWhite);
        side.text("03", {-0.4f, 1.62f}, {.size = 0.5f, .face = Typeface::Black}, kSignalRed);
    });
    skin.top([&](SkinPainter& top) { top.upright({-0.9f, 0}, 0.9f, cross); });
}

}  // namespace

const std::vector<TexturePtr>& vanLiveries() {
    const auto trade = [](const char* name, char32_t icon, Color ground, Color ink) {
        // The painter copies its arguments, so it does not depend on the locals of trade. The ink
        // serves band, icon and name alike.
        return skinTexture(kVan, 512, [=](Skin& skin) {
            skin.base(ground).band(0.72f, 0.9f, ink).flanks([&](SkinPainter& side) {
                side.upright({-1.1f, 1.76f}, 1,
                             [&](Painter& p) { p.icon(icon, Vec2(0), 0.46f, ink); });
                // At most 2 wide about z = -1.1, the name stays between -2.1 and -0.1, clear of
                // both the window and the tail.
                side.text(name, {-1.1f, 1.38f},
                          {.size = 0.34f, .face = Typeface::Black, .maxWidth = 2}, ink);
            });
        });
    };
    // Painted at the first call and kept, so later callers share the same textures.
    static const std::vector liveries{trade("POST", 0xe158, rgb(0x2456b0), kWhite),
                                      trade("BREAD", 0xea53, rgb(0xf0dfb6), rgb(0x8a4a1c)),
                                      trade("ICE CREAM", 0xea69, rgb(0xf7b6d0), rgb(0x7a2a58)),
                                      trade("PLUMBER", 0xe869, rgb(0xf2f2ee), rgb(0x1f8a70))};
    return liveries;
}

Vec3 lightBarCentre(const BodyShape& shape) {
    // On the saloon this gives a height of 1.5 and z = -0.2, on the van 2.18 and 0.42.
    return {0, shape.roofY + 0.08f, shape.windscreen.high - 0.5f};
}

const VehicleDesign& designOf(Vehicle vehicle) {
    // Entries stand in the order of the Vehicle enum, whose value is the index. The table is
    // static, so references to a design stay valid, which the beacons in vehicles.cpp need because
    // they are built later.
    static const VehicleDesign designs[] = {
        {kSaloon},
        {kHatchback},
        {kEstate, addRoofRack},
        {kOffRoader, addExpeditionKit},
        {kVan},
        {kLorryCab, addLoad},
        {tamrinShape()},
        {kSaloon,
         [](Shell& shell, const BodyShape& shape) {
             // These colour the lenses, while the beacon colours at the end of the entry are those
             // of the light. Both go left first. A plain function pointer cannot hold captures, so
             // the colours are written here.
             addLightBar(shell, shape, kSignalRed, kPoliceBlue);
         },
         policeLivery, kSignalRed, kBeaconBlue},
        {kSaloon, addSpoiler, banditLivery},
        {kVan,
         [](Shell& shell, const BodyShape& shape) {
             addLightBar(shell, shape, kPoliceBlue, kPoliceBlue);
         },
         ambulanceLivery, kBeaconBlue, kBeaconBlue},
    };
    return designs[static_cast<int>(vehicle)];
}

}  // namespace tamrin
