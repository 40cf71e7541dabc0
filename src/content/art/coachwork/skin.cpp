/*
 * Paints a car's texture and maps the body onto it. The texture is divided into five flat views,
 * and `frameOf` is the one table of where each lies and what part of the body it covers.
 * `Skin::on` uses it to let designs draw in metres, and `uvFor` uses it to place vertices, so
 * paint lands where it was drawn. `unwrapped` picks a view for each triangle, and `skinTexture`
 * runs a design and then adds the panel lines.
 */
#include "content/art/coachwork/skin.h"

#include <cmath>
#include <map>

#include "content/art/kit/mesh_builder.h"

namespace tamrin {
namespace {

constexpr float kMargin = 0.05f;  // metres of paint beyond the body, against bleeding between views
// Part transparent, so a gap darkens the paint under it instead of hiding it.
constexpr Color kShutLine{0, 0, 0, 0.62f};
constexpr float kShutWidth = 0.009f;

/// A view's place on the texture, and the body's measures at that place's top left and bottom
/// right.
struct Frame {
    UvRect rect;
    // On the upright views this is the higher y, as the texture runs downwards while height runs
    // up.
    Vec2 from;
    Vec2 to;
};

// Used both to size the end views and to choose them. If the two differed, a triangle could be
// mapped outside its view.
float endTop(const BodyShape& shape) {
    return shape.tallBack() ? shape.roofY : shape.beltY + 0.06f;
}

Frame frameOf(const BodyShape& shape, SkinView view) {
    const float tail = shape.tail - kMargin, nose = shape.nose + kMargin;
    const float side = shape.halfWidth + kMargin, sill = shape.sillY - kMargin;
    // On a texture of 64 pixels these fall on rows 24, 39 and 54.
    constexpr float kTopEnd = 0.375f, kRightEnd = 0.609375f,
                    kLeftEnd = 0.84375f;  // whole pixels from 64 up
    const Vec2 flankFrom(tail, shape.roofY + kMargin), endFrom(-side, endTop(shape) + kMargin);
    switch (view) {
        case SkinView::Top: return {{{0, 0}, {1, kTopEnd}}, {tail, -side}, {nose, side}};
        case SkinView::Right: return {{{0, kTopEnd}, {1, kRightEnd}}, flankFrom, {nose, sill}};
        // The same measures as the right side, so the tail is at the texture's left in both and
        // one drawing fits either flank.
        case SkinView::Left: return {{{0, kRightEnd}, {1, kLeftEnd}}, flankFrom, {nose, sill}};
        case SkinView::Front: return {{{0, kLeftEnd}, {0.5f, 1}}, endFrom, {side, sill}};
        case SkinView::Rear: break;
    }
    return {{{0.5f, kLeftEnd}, {1, 1}}, endFrom, {side, sill}};
}

SkinView viewFor(const BodyShape& shape, Vec3 centre, Vec3 normal) {
    // A tall back gets a deeper zone, so that a leaning tailgate still counts as the rear.
    const bool nearEnd =
        centre.z > shape.nose - 0.12f || centre.z < shape.tail + (shape.tallBack() ? 0.45f : 0.12f);
    const bool facesEnd = std::abs(normal.z) > std::abs(normal.x);
    // The order of these tests matters. Faces within about 45 degrees of straight up go first, so
    // the ends of the bonnet and the boot aren't taken for end panels.
    if (normal.y > 0.7f && centre.y > shape.creaseY() + 0.02f) return SkinView::Top;
    if (facesEnd && nearEnd && centre.y < endTop(shape))
        return centre.z > 0 ? SkinView::Front : SkinView::Rear;
    // Paint above the belt that faces forwards or back, between the pillars, goes with the roof.
    // On a side view it would be seen edge on and its texture would smear.
    if (facesEnd && centre.y > shape.beltY && std::abs(centre.x) < shape.roofHalfWidth - 0.07f)
        return SkinView::Top;
    return centre.x > 0 ? SkinView::Right : SkinView::Left;
}

Vec2 uvFor(const BodyShape& shape, SkinView view, Vec3 position) {
    // Drops the axis that the view looks along.
    const Vec2 flat = view == SkinView::Top ? Vec2(position.z, position.x)
                      : view == SkinView::Right || view == SkinView::Left
                          ? Vec2(position.z, position.y)
                          : Vec2(position.x, position.y);
    const Frame frame = frameOf(shape, view);
    // A range that runs downwards works too, since both signs cancel. From 1.45 to 0.15, a height
    // of 0.8 gives -0.65 / -1.3 = 0.5.
    return frame.rect.at((flat - frame.from) / (frame.to - frame.from));
}

void paintDoors(SkinPainter& side, const BodyShape& shape) {
    const float foot = shape.sillY + 0.075f, clear = shape.archRadius() + 0.085f;
    const auto scope = side.p.scope();
    for (const float z : shape.doorEdges) {
        // An edge that would cut the rear arch curves round it.
        const float fromAxle = z + shape.halfWheelbase;
        Path edge = Path().moveTo({z, shape.beltY + 0.03f});
        // Inside this range the quotient below stays between -1 and 1, as `acos` needs. An edge
        // 0.2 ahead of the axle with a clearance of 0.4 joins the arc at 60 degrees and follows it
        // to the front of the wheel.
        if (std::abs(fromAxle) < clear) {
            edge.arc({-shape.halfWheelbase, shape.wheelRadius}, clear,
                     glm::degrees(std::acos(fromAxle / clear)), 0);
        } else {
            edge.lineTo({z, foot});
        }
        side.p.stroke(edge, kShutLine, kShutWidth);
    }
    // The line along the sill starts at the rear door edge or where the arc ends, whichever is
    // further forward. `doorEdges` has to run from rear to front for this.
    const float rear = std::max(shape.doorEdges.front(), clear - shape.halfWheelbase);
    if (shape.cabOnly) return;
    side.p.line({rear, foot}, {shape.doorEdges.back(), foot}, kShutLine, kShutWidth);
    if (side.view == SkinView::Right) {
        const Vec2 fuelFlap(-shape.halfWheelbase - shape.archRadius() - 0.2f,
                            shape.creaseY() - 0.15f);
        side.p.stroke(Path::rect(fuelFlap, {0.13f, 0.115f}, 0.02f), kShutLine, kShutWidth * 0.7f);
    }
}

void paintLids(SkinPainter& top, const BodyShape& shape) {
    const float half = shape.halfWidth - 0.16f, cowl = shape.windscreen.low + 0.22f;
    // In the top view the first coordinate runs along the car and the second across it. The
    // outline is 2 m long, so on a shorter bonnet its front edge falls beyond the nose.
    top.p.stroke(Path::rect({cowl, -half}, {2, half * 2}, 0.04f), kShutLine, kShutWidth);
    constexpr float kFirst = 0.12f, kPitch = 0.024f;  // m from the middle, and between the slots
    // Slots go outwards in pairs. With `half` at 0.7 they run from 0.12 to 0.48, 16 on each side.
    for (int slot = 0; kFirst + kPitch * float(slot) < half - 0.2f; ++slot) {
        const float x = kFirst + kPitch * float(slot);
        for (const float side : {-x, x})
            top.p.line({cowl - 0.07f, side}, {cowl - 0.025f, side}, kShutLine, 0.011f);
    }
    if (!shape.tallBack())
        top.p.stroke(Path::rect({shape.rearScreen.low - 2.17f, -half}, {2, half * 2}, 0.04f),
                     kShutLine, kShutWidth);
}

}  // namespace

void SkinPainter::upright(Vec2 at, float scale, const std::function<void(Painter&)>& draw) {
    const auto scope = p.scope();
    // Moving to the spot first makes the turn or flip happen about it, so the drawing stays where
    // it was asked for.
    p.translate(at);
    if (view == SkinView::Top) {
        p.rotate(90);
    } else {
        // Height runs up in metres but drawings run down, hence the flip in y. Seen from outside,
        // the left side has its nose at the left and the front has the car's right at the left, so
        // these two are flipped in x as well.
        p.scale({view == SkinView::Left || view == SkinView::Front ? -1 : 1, -1});
    }
    draw(p.scale(scale));
}

void SkinPainter::text(std::string_view words, Vec2 at, const Lettering& lettering, Color color) {
    upright(at, 1, [&](Painter& painter) { painter.text(words, Vec2(0), lettering, color); });
}

void SkinPainter::outlined(std::string_view words, Vec2 at, const Lettering& lettering, Color color,
                           Color border) {
    const Path letters = Path::text(words, Vec2(0), lettering);
    upright(at, 1, [&](Painter& painter) {
        // The border goes first and the letters cover its inner half. At size 0.2 the stroke is 28
        // mm wide and 14 mm of it shows.
        painter.stroke(letters, border, lettering.size * 0.14f).fill(letters, color);
    });
}

void SkinPainter::pixels(const std::function<Color(Vec2, Color)>& shade) {
    // Turns the place within the view into metres on the body, so `shade` can work with real
    // positions.
    p.pixels([&](Vec2 uv, Color old) { return shade(glm::mix(from_, to_, uv), old); });
}

Skin& Skin::base(Color color) {
    painter_.fill(color);
    return *this;
}

Skin& Skin::on(SkinView view, const Draw& draw) {
    const auto scope = painter_.scope();
    const auto [rect, from, to] = frameOf(shape, view);
    painter_.window(rect.min * painter_.size(), (rect.max - rect.min) * painter_.size(), to - from)
        .translate(-from);
    SkinPainter viewPainter(painter_, view, from, to);
    draw(viewPainter);
    return *this;
}

Skin& Skin::flanks(const Draw& draw) { return on(SkinView::Right, draw).on(SkinView::Left, draw); }

Skin& Skin::ends(const Draw& draw) { return on(SkinView::Front, draw).on(SkinView::Rear, draw); }

Skin& Skin::everywhere(const Draw& draw) { return top(draw).flanks(draw).ends(draw); }

Skin& Skin::band(float fromY, float toY, Color color) {
    const Draw draw = [&](SkinPainter& view) {
        // Ten metres centred on the origin, to run past both ends of the view.
        view.p.rect({-5, fromY}, {10, toY - fromY}, color);
    };
    return flanks(draw).ends(draw);
}

Skin& Skin::stripes(float fromX, float toX, Color color) {
    const float width = toX - fromX;
    top([&](SkinPainter& view) {
        // The second stripe mirrors the first: 0.1 to 0.3 gives -0.3 to -0.1 as well. Here x is
        // the second coordinate, on the ends it is the first.
        view.p.fill(Path::rect({-5, fromX}, {10, width}).add(Path::rect({-5, -toX}, {10, width})),
                    color);
    });
    return ends([&](SkinPainter& view) {
        view.p.fill(Path::rect({fromX, 0}, {width, 3}).add(Path::rect({-toX, 0}, {width, 3})),
                    color);
    });
}

Skin& Skin::panelLines() {
    const Draw shade = [&](SkinPainter& view) {
        view.p.fill(Brush::linear({0, shape.sillY}, {0, shape.sillY + 0.3f}, {0, 0, 0, 0.34f},
                                  {0, 0, 0, 0}));
    };
    flanks(shade).ends(shade);
    flanks([&](SkinPainter& side) {
        const float y = shape.creaseY();
        // A shadow that fades out 60 mm below the crease, with a thin light line above it, makes
        // the fold look sharper than the mesh.
        side.p.rect({-5, y - 0.06f}, {10, 0.06f},
                    Brush::linear({0, y}, {0, y - 0.06f}, {0, 0, 0, 0.13f}, {0, 0, 0, 0}));
        side.p.rect({-5, y}, {10, 0.012f}, Color{1, 1, 1, 0.14f});
        paintDoors(side, shape);
    });
    top([&](SkinPainter& view) { paintLids(view, shape); });
    return on(SkinView::Rear, [&](SkinPainter& rear) {
        const float half = shape.halfWidth - 0.16f,
                    y = shape.tallBack() ? shape.bumperY() + 0.1f : shape.tailY - 0.08f;
        // Three metres tall, so the upper edge lies above the view and the lid shows its lower
        // edge and sides.
        rear.p.stroke(Path::rect({-half, y}, {half * 2, 3}, 0.02f), kShutLine, kShutWidth);
    });
}

Mesh unwrapped(const Mesh& panels, const BodyShape& shape) {
    Mesh result;
    // Keyed by old vertex and view: triangles in one view go on sharing a vertex, while one on a
    // seam gets a copy, with its own texture place, for each view.
    std::map<std::pair<std::uint32_t, SkinView>, std::uint32_t> copies;
    for (std::size_t i = 0; i < panels.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return panels.vertices[panels.indices[i + k]].position;
        };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Triangles without area, such as those gathered on a wheel arch, have no direction to
        // choose a view by and can't be normalised.
        if (glm::length(normal) < 1e-9f) continue;
        const SkinView view =
            viewFor(shape, (corner(0) + corner(1) + corner(2)) / 3.0f, glm::normalize(normal));
        for (std::size_t k = 0; k < 3; ++k) {
            // The index offered is the current size, which is right only because a new vertex is
            // added at once below.
            const auto [copy, isNew] = copies.try_emplace(
                {panels.indices[i + k], view}, static_cast<std::uint32_t>(result.vertices.size()));
            if (isNew) {
                result.vertices.push_back(panels.vertices[panels.indices[i + k]]);
                result.vertices.back().uv = uvFor(shape, view, corner(k));
            }
            result.indices.push_back(copy->second);
        }
    }
    return result;
}

TexturePtr skinTexture(const BodyShape& shape, int pixels, std::function<void(Skin&)> design) {
    return paintTexture(pixels, pixels, [&shape, design = std::move(design)](Painter& painter) {
        Skin skin(painter, shape);
        design(skin);
        // Comes after the design, so that the gaps and shading lie over its colours.
        skin.panelLines();
    });
}

}  // namespace tamrin
