/*
 * Builds the menu's garage out of a few merged meshes. Each helper gathers many pieces into one
 * MeshBuilder, and draw() turns the result into a child object with one material. addGarageRoom
 * hangs the shell, strip lights and furniture under a root lowered to kFloor, so those helpers
 * count heights from the floor, while the turntable's top stays at y = 0. Walls and lamps are
 * unlit because their brightness is already in the textures and colours; the floor and furniture
 * take the light set up by addLight.
 */
#include "content/art/menu/garage_room.h"

#include "content/art/kit/mesh_builder.h"
#include "content/art/menu/garage_walls.h"
#include "platform/core/random.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/settings.h"

namespace tamrin {
namespace {

// Metres.
constexpr float kBack = 4.6f, kFront = -7.4f, kSide = kGarageWidth / 2;
constexpr float kTurntableRadius = 2.55f, kFloor = -0.06f;
constexpr float kStripLightHeight = 3.45f;

constexpr Color kSteel = rgb(0x39414d);
constexpr Color kToolRed = rgb(0xc22a28);
constexpr Color kChrome = rgb(0xcfd5dc);

void draw(Object& parent, const char* name, MeshBuilder& mesh, Material material) {
    parent.addChild(name)
        .add<MeshRenderer>(mesh.share(), makeMaterial(std::move(material)))
        .castsShadow = false;
}

void addShell(Object& room) {
    MeshBuilder mesh;
    const float middle = kGarageHeight / 2, depth = kBack - kFront;
    mesh.panel({0, middle, kBack}, {kGarageWidth, kGarageHeight}, -kForward);
    draw(room, "back wall", mesh, {.mainTexture = garageBackWall(), .lit = false});
    for (const float side : {-1.f, 1.f})
        mesh.panel({side * kSide, middle, kBack - depth / 2}, {depth, kGarageHeight},
                   -side * kRight);
    draw(room, "side walls", mesh,
         {.mainTexture = garageSideWall(),
          .textureScale = {depth / kStripLightPitch, 1},
          .lit = false});

    // The floor is a grid, so that its corners can carry the pool of light round the car.
    mesh.worldUv(2);
    // Cells are 1 m, in 16 columns and 12 rows. The half metre taken off kBack keeps rounding from
    // adding a thirteenth row behind the wall, since -7.4 + 12 lands right on 4.6.
    for (int column = 0; - kSide + float(column) < kSide; ++column)
        for (int row = 0; kFront + float(row) < kBack - 0.5f; ++row)
            mesh.panel({-kSide + float(column) + 0.5f, 0, kFront + float(row) + 0.5f}, {1, 1}, kUp);
    // Brightness falls from 1 at the car to 0.34 far away: at 4.6 m it is 0.34 + 0.66 * 0.37, or
    // about 0.58. The corners along the back wall get half of that, and blending across the last
    // cells turns this into a soft shadow at its foot.
    mesh.edit([](Vertex& vertex) {
        const float reach = glm::length(planOf(vertex.position)) / 4.6f;
        const float light = (0.34f + 0.66f * std::exp(-reach * reach)) *
                            (vertex.position.z > kBack - 0.1f ? 0.5f : 1);
        vertex.color = toRgba8(kWhite.shaded(light));
    });
    draw(room, "floor", mesh, {.mainTexture = garageFloor()});
}

void addStripLights(Object& room) {
    MeshBuilder mesh;
    mesh.color(rgb(0x11151c)).panel({0, kGarageHeight, 0}, {kGarageWidth, 16}, -kUp);
    // Strips hang at x = -6, -2, 2 and 6, the middles of the back wall's four bays, which is where
    // garage_walls.cpp paints the pools of light. Both must keep the same pitch.
    const float first = -kSide + kStripLightPitch / 2;
    for (int strip = 0; first + kStripLightPitch * float(strip) < kSide; ++strip) {
        const Vec3 centre{first + kStripLightPitch * float(strip), kStripLightHeight,
                          kBack - 0.14f};
        mesh.color(rgb(0x20252e)).box(centre + Vec3{0, 0.06f, 0}, {1.6f, 0.07f, 0.26f});
        mesh.color(rgb(0xfff4da)).box(centre, {1.5f, 0.06f, 0.2f});
    }
    draw(room, "strip lights", mesh, {.lit = false});
}

void toolChest(MeshBuilder& mesh, Vec3 foot, float height) {
    const auto scope = mesh.at(foot);
    mesh.color(kToolRed).bevelBox({0, 0.1f + height / 2, 0}, {0.85f, height, 0.5f}, 0.02f);
    mesh.color(kSteel).box({0, height + 0.11f, 0}, {0.87f, 0.03f, 0.52f});
    constexpr float kLowest = 0.2f, kDrawer = 0.15f;  // metres
    for (int drawer = 0; kLowest + kDrawer * float(drawer) < height; ++drawer) {
        const float y = kLowest + kDrawer * float(drawer);
        mesh.color(kToolRed.shaded(0.5f)).box({0, y - 0.04f, -0.25f}, {0.78f, 0.012f, 0.01f});
        mesh.color(kChrome).box({0, y + 0.06f, -0.26f}, {0.6f, 0.02f, 0.02f});
    }
    for (const float x : {-0.33f, 0.33f})
        mesh.color(kBlack).cylinder({x, 0.05f, -0.22f}, {x, 0.05f, -0.16f}, 0.05f, 8);
}

void tin(MeshBuilder& mesh, Vec3 foot, float height, Color color) {
    mesh.color(color).cylinder(foot, foot + kUp * height, height * 0.36f, 8);
    // The label is a shade wider than the tin, 0.37 against 0.36 of the height, so the two
    // surfaces do not flicker through each other.
    mesh.color(kChrome).cylinder(foot + kUp * height * 0.35f, foot + kUp * height * 0.65f,
                                 height * 0.37f, 8, Ends::Open);
}

/// Tins and boxes along a shelf.
void clutter(MeshBuilder& mesh, Vec3 left, float length, Random& random) {
    constexpr std::array kLabels{0xc22a28, 0x2f6fd8, 0xffb21f, 0x3d9440, 0xe9e4d6};
    // Each thing takes a random width of the shelf: a walk along it, with no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float x = 0.2f; x < length - 0.15f; x += random.real(0.3f, 0.45f)) {
        const float size = random.real(0.18f, 0.3f);
        const Vec3 foot = left + kRight * x;
        if (random.oneIn(3))
            mesh.color(rgb(0xb58a56).shaded(random.real(0.75f, 1)))
                .box(foot + kUp * size / 2.f, {0.3f, size, 0.3f});
        else tin(mesh, foot, size, rgb(random.pick(kLabels)));
    }
}

void workbench(MeshBuilder& mesh, Vec3 foot, Random& random) {
    const auto scope = mesh.at(foot);
    mesh.color(rgb(0xb98a52)).box({0, 0.92f, 0}, {2.6f, 0.07f, 0.7f});
    mesh.color(kSteel).box({0, 0.25f, 0}, {2.4f, 0.04f, 0.6f});
    for (const float x : {-1.2f, 1.2f})
        for (const float z : {-0.3f, 0.3f}) mesh.box({x, 0.45f, z}, {0.06f, 0.9f, 0.06f});
    mesh.color(rgb(0x2f6fd8)).bevelBox({-0.95f, 1.04f, -0.2f}, {0.32f, 0.16f, 0.14f}, 0.03f);
    // Each left end sits on a surface: 0.92 + 0.07 / 2 = 0.955 for the bench top and 0.25 + 0.04 /
    // 2 = 0.27 for the shelf below. The upper row starts at 0.1, clear of the blue block.
    clutter(mesh, {0.1f, 0.955f, 0.1f}, 1.2f, random);
    clutter(mesh, {-1.2f, 0.27f, 0}, 2.4f, random);
}

void shelving(MeshBuilder& mesh, Vec3 foot, Random& random) {
    const auto scope = mesh.at(foot);
    for (const float x : {-0.8f, 0.8f})
        for (const float z : {-0.22f, 0.22f})
            mesh.color(rgb(0x2f566e)).box({x, 1.1f, z}, {0.05f, 2.2f, 0.05f});
    constexpr int kShelves = 5;  // 0.48 m apart, from 0.2 m up
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const float y = 0.2f + 0.48f * float(shelf);
        mesh.color(rgb(0xd98a1f)).box({0, y, 0}, {1.6f, 0.05f, 0.48f});
        clutter(mesh, {-0.8f, y + 0.025f, 0}, 1.6f, random);
    }
}

// The scenery has drums and tyres too, but painting its sheets would double the time to launch.
void oilDrum(MeshBuilder& mesh, Vec3 foot, Color color) {
    mesh.color(color).cylinder(foot, foot + kUp * 0.88f, 0.29f, 16);
    mesh.color(rgb(0xe9e4d6))
        .cylinder(foot + kUp * 0.34f, foot + kUp * 0.54f, 0.293f, 16, Ends::Open);
    for (const float y : {0.02f, 0.3f, 0.58f, 0.88f})
        mesh.color(color.shaded(0.75f)).torus(foot + kUp * y, 0.29f, 0.014f, 16, 4);
}

void tyreStack(MeshBuilder& mesh, Vec3 foot, int tyres, Random& random) {
    for (int i = 0; i < tyres; ++i) {
        // A tyre is 0.19 m tall, so multiples of that stack them without gaps. The scope ends with
        // each turn, so the sideways shifts do not add up.
        const auto scope = mesh.at(foot + atHeight(random.insideUnitCircle() * 0.04f, i * 0.19f));
        mesh.color(rgb(0x3c3f46))
            .lathe({{0.25f, 0},
                    {0.31f, 0.04f},
                    {0.31f, 0.15f},
                    {0.25f, 0.19f},
                    {0.17f, 0.17f},
                    {0.17f, 0.02f}},
                   16);
    }
}

void addFurniture(Object& room) {
    // The fixed seed gives the same room each time. The bench, shelves and tyres draw from this
    // one generator in turn, so adding or moving a call rearranges everything random after it.
    Random random{21};
    MeshBuilder mesh;
    const float row = kBack - 0.4f;
    // Places match the painted back wall, whose left edge is x = -8: the pegboard at 880 to 1120
    // cm hangs over the bench, and this row leaves free the door, which spans x = -4.7 to -1.3.
    workbench(mesh, {2, 0, row}, random);
    toolChest(mesh, {3.95f, 0, row}, 1.2f);
    toolChest(mesh, {-0.2f, 0, row}, 0.85f);
    shelving(mesh, {6.2f, 0, row}, random);
    shelving(mesh, {-7.05f, 0, row}, random);
    oilDrum(mesh, {4.9f, 0, row - 0.1f}, rgb(0x2f6fd8));
    oilDrum(mesh, {-5.6f, 0, row - 0.1f}, rgb(0x3d9440));
    tyreStack(mesh, {4.7f, 0, 2.3f}, 4, random);
    tyreStack(mesh, {5.4f, 0, 2.1f}, 2, random);
    tyreStack(mesh, {-4.4f, 0, 2.6f}, 5, random);
    mesh.darken(0, 1.2f, 0.5f);
    draw(room, "furniture", mesh, {.color = kWhite.shaded(0.8f)});
}

void addLight() {
    // These settings are shared, so the changes outlast this call and nothing here puts them back.
    RenderSettings& settings = renderSettings();
    settings.fog = false;
    // Never seen, but mirrored in the paint.
    settings.sky = std::make_shared<Sky>(Sky{.zenith = rgb(0xdfe6f2),
                                             .horizon = rgb(0x39445a),
                                             .ambientAbove = rgb(0x9aa4b8),
                                             .ambientBelow = rgb(0x55565e)});
    Object& lamp = Object::create("ceiling light");
    lamp.setRotation(euler(58, 24, 0));
    lamp.add<Light>(Light::Kind::Sun).color = rgb(0xfff1dc);
}

}  // namespace

void addGarageRoom() {
    Object& room = Object::create("garage");
    room.setPosition({0, kFloor, 0});
    addShell(room);
    addStripLights(room);
    addFurniture(room);
    addLight();
}

void addTurntable(Object& parent) {
    MeshBuilder mesh;
    mesh.disc(Vec3{0}, kTurntableRadius, kUp, 64);
    draw(parent, "turntable", mesh, {.mainTexture = turntableTop()});
    // The lit band is 1 cm narrower than the dark rim above it and fills the height from the floor
    // at -0.06 to -0.025, so it shows as a glow under the edge.
    mesh.color(rgb(0xffd27a))
        .cylinder({0, kFloor, 0}, {0, -0.025f, 0}, kTurntableRadius - 0.01f, 64, Ends::Open);
    mesh.color(rgb(0x171b22)).cylinder({0, -0.025f, 0}, Vec3{0}, kTurntableRadius, 64, Ends::Open);
    draw(parent, "turntable rim", mesh, {.lit = false});
}

void addStudioBackdrop(Object& parent) {
    MeshBuilder mesh;
    mesh.panel(Vec3{0}, {4, 1}, -kForward);
    draw(parent, "backdrop", mesh, {.mainTexture = studioGlow(), .lit = false});
}

}  // namespace tamrin
