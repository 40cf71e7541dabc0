// The dials, warning lamps, radio and heater controls.

#include <string>

#include "content/art/car/interior.h"
#include "content/art/coachwork/trim_sheet.h"
#include "content/art/kit/painter.h"

namespace tamrin {
namespace {

constexpr float kDialRadius = 0.066f;
constexpr Color kInk = rgb(0xeaf4e6);
constexpr Color kPanel = rgb(0x111214);

struct Scale {
    int last;  ///< the highest number
    int numberStep;
    float zeroAngle;  ///< degrees clockwise from straight up
    float degreesPerUnit;
    // Ticks and numbers from this value on are red; a value above the last number, such as 999,
    // gives no red range.
    int redFrom;
    std::string_view unit;
};

// The angles are those that the needles' components give.
constexpr Scale kSpeedometer{160, 20, -107.8f, 1.4f, 999, "km/h"};
constexpr Scale kRevCounter{9, 1, -90, 20, 7, "×1000"};

void paintDial(Painter& p, Vec2 centre, const Scale& scale) {
    // Undoes the translation on return, so that the next dial's centre is again measured from the
    // texture's corner.
    const auto scope = p.scope();
    p.translate(centre)
        .circle({0, 0}, 128, rgb(0x8e939a))
        .circle({0, 0}, 121, Brush::radial({0, 0}, 121, rgb(0x1d2024), rgb(0x08090a)));
    // Counts half steps: even ones get a long tick and a number, odd ones a short tick. On the
    // speedometer half = 3 is 30 km/h and the last, 16, is 160.
    for (int half = 0; half <= 2 * scale.last / scale.numberStep; ++half) {
        const float value = static_cast<float>(half * scale.numberStep) / 2;
        // 100 km/h gives -107.8 + 140 = 32.2 degrees, a little right of the top. The needle must
        // use the same zero and step to point at it.
        const float angle = glm::radians(scale.zeroAngle + value * scale.degreesPerUnit);
        // The painter's y grows downwards, so straight up is a negative cosine.
        const Vec2 out(std::sin(angle), -std::cos(angle));
        const Color ink = value >= static_cast<float>(scale.redFrom) ? rgb(0xff4b3a) : kInk;
        p.line(out * 116.0f, out * (half % 2 == 0 ? 99.0f : 107.0f), ink, half % 2 == 0 ? 6 : 3);
        if (half % 2 == 0)
            p.text(std::to_string(static_cast<int>(value)), out * 78.0f,
                   {.size = scale.last > 9 ? 24.0f : 30.0f, .face = Typeface::Condensed}, ink);
    }
    p.text(scale.unit, {0, 48}, {.size = 22, .face = Typeface::Medium}, rgb(0x9db3a0));
    paintBadge(p, {0, 86}, 44, rgb(0x6f7b73));
}

void paintConsole(Painter& p) {
    p.rect({8, 6}, {240, 76}, rgb(0x2b2d31), 8).rect({62, 16}, {132, 32}, rgb(0x10301c), 4);
    p.text("FM 101.7", {128, 32}, {.size = 24, .face = Typeface::Medium}, rgb(0x7dffa5));
    for (const float x : {34.0f, 222.0f})
        p.circle({x, 42}, 19, rgb(0x0c0c0d)).circle({x, 42}, 13, rgb(0x8e939a));
    for (int x = 62; x < 190; x += 27) p.rect({float(x), 56}, {23, 16}, rgb(0x6a6e75), 3);
    // The row's y also picks its colours and places its knob: 108 puts the knob at x = 82.8 and
    // 142 at 137.2.
    for (const float y : {108.0f, 142.0f}) {
        p.rect({24, y - 12}, {208, 5},
               Brush::linear({24, 0}, {232, 0}, y < 120 ? rgb(0x3c8cff) : kInk,
                             y < 120 ? rgb(0xff4b3a) : rgb(0x555555)));
        p.rect({24, y}, {208, 7}, rgb(0x000000), 3)
            .rect({y * 1.6f - 90, y - 5}, {16, 17}, rgb(0xb9bec5), 3);
    }
}

// Each lamp is centred in its own 64-pixel cell, because instrumentMesh cuts them out by index; a
// change of order here moves the lamps on the dashboard.
void paintWarningLamps(Painter& p) {
    constexpr struct {
        char32_t icon;
        Color color;
    } kLamps[] = {{0xe546, rgb(0xd9952b)},
                  {0xe1a4, rgb(0x7a2a24)},
                  {0xe002, rgb(0x7a2a24)},
                  {0xe0f0, rgb(0x2c7a45)}};
    float x = 32;
    for (const auto& lamp : kLamps) {
        p.icon(lamp.icon, {x, 32}, 44, lamp.color);
        x += 64;
    }
}

// Turns pixels into texture coordinates, so the 512 must match the size in instrumentTexture.
UvRect pixels(Vec2 corner, Vec2 size) { return {corner / 512.0f, (corner + size) / 512.0f}; }

}  // namespace

TexturePtr instrumentTexture() {
    static const TexturePtr texture = paintTexture(512, 512, [](Painter& p) {
        p.fill(kPanel);
        paintDial(p, {128, 128}, kSpeedometer);
        paintDial(p, {384, 128}, kRevCounter);
        // The translations add up: the console starts at (0, 256) and the lamps at (256, 256). The
        // dials must therefore be painted first.
        paintConsole(p.translate({0, 256}));
        paintWarningLamps(p.translate({256, 0}));
    });
    return texture;
}

Mesh instrumentMesh() {
    MeshBuilder mesh;
    for (const int dial : {0, 1}) {
        const auto face = mesh.at(kDialCentres[dial], {kDialTilt, 0, 0});
        // The dials fill the two upper quarters of the texture, the speedometer on the left.
        mesh.uv(UvRect::cell(dial, 0, 2, 2, 0)).disc(Vec3(0), kDialRadius, {0, 0, -1}, 28);
        for (const int lamp : {0, 1}) {
            // Each dial takes two lamps, set on its outer side: dial 1 with lamp 1 starts at x =
            // 448, the fourth cell.
            mesh.uv(pixels({256 + 128 * dial + 64 * lamp, 256}, {64, 64}));
            mesh.panel(
                {dial == 0 ? -0.092f : 0.092f, 0.022f - 0.036f * static_cast<float>(lamp), 0.002f},
                Vec2(0.03f), {0, 0, -1});
        }
    }
    // 256 by 164 pixels and 0.225 by 0.144 have nearly the same proportions, so the console's text
    // is not stretched.
    mesh.uv(pixels({0, 256}, {256, 164}))
        .panel({0.01f, 0.7f, 0.478f}, {0.225f, 0.144f}, {0, 0, -1});
    return mesh.build();
}

// Points straight up at rest, turns about the origin and faces +z. The tip at 0.056 stays inside
// the dial's radius of 0.066.
Mesh needleMesh() {
    MeshBuilder mesh;
    usePlain(mesh, rgb(0xff6a2a))
        .quad({0.0028f, -0.012f, 0}, {0.001f, 0.056f, 0}, {-0.001f, 0.056f, 0},
              {-0.0028f, -0.012f, 0});
    usePlain(mesh, rgb(0x3a3c40)).disc({0, 0, 0.002f}, 0.009f, {0, 0, 1});
    return mesh.build();
}

}  // namespace tamrin
