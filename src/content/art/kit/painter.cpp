/*
 * Drawing calls are turned into cairo calls on the canvas that each painter owns. A shape goes
 * through a path, which is replayed into the context, then a brush, which becomes the cairo
 * source, and then a fill or stroke uses both. Transform, clip and operator live in the cairo
 * context and last until a scope restores them, so the order of chained calls matters.
 */
#include "content/art/kit/painter.h"

#include <utility>

#include "content/art/kit/canvas.h"

namespace tamrin {
namespace {

void trace(cairo_t* context, const Path& path) {
    // Drops whatever path the context still holds, or its outline would be painted along with this
    // one.
    cairo_new_path(context);
    for (const auto& [kind, to, first, second] : path.steps()) {
        switch (kind) {
            case Path::Step::Move: cairo_move_to(context, to.x, to.y); break;
            case Path::Step::Line: cairo_line_to(context, to.x, to.y); break;
            case Path::Step::Curve:
                cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
                break;
            case Path::Step::Close: cairo_close_path(context); break;
        }
    }
}

// Makes the brush the current source. Cairo fixes a pattern to the transform in force when it is
// set, so gradient points are in the same units as the shape, and the transform must be set up
// first.
void dip(cairo_t* context, const Brush& brush) {
    if (brush.stops.size() == 1) {
        const Color color = brush.stops[0].color;
        cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
        return;
    }
    const Vec2 from = brush.from;
    cairo_pattern_t* gradient =
        brush.radius > 0
            ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, brush.radius)
            : cairo_pattern_create_linear(from.x, from.y, brush.to.x, brush.to.y);
    for (const auto& [at, color] : brush.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(context, gradient);
    // The context keeps its own reference to the source, so this gives up only the one from
    // creation.
    cairo_pattern_destroy(gradient);
}

}  // namespace

Brush Brush::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    // The colour is a placeholder, since a brush has no default constructor; its single stop is
    // replaced on the next line.
    Brush brush(Color{});
    brush.stops = std::move(stops);
    brush.from = from;
    brush.to = to;
    return brush;
}

Brush Brush::radial(Vec2 centre, float radius, std::vector<Stop> stops) {
    Brush brush = linear(centre, centre, std::move(stops));
    brush.radius = radius;
    return brush;
}

// Scopes must end in the reverse order of their creation, and before the painter does, because
// each restore undoes the latest save and reaches the canvas through the painter.
Painter::Scope::Scope(Painter& painter) : painter_(painter) {
    cairo_save(painter_.canvas_->context);
}

Painter::Scope::~Scope() { cairo_restore(painter_.canvas_->context); }

Painter::Painter(int width, int height) : canvas_(std::make_unique<Canvas>(width, height)) {}

// Defined here because destroying the pointer needs the full canvas type, which the header only
// declares.
Painter::~Painter() = default;

int Painter::width() const { return cairo_image_surface_get_width(canvas_->surface); }

int Painter::height() const { return cairo_image_surface_get_height(canvas_->surface); }

// Like the other transforms, this acts within those already set: after a scale of 2, an offset of
// 10 moves by 20 pixels.
Painter& Painter::translate(Vec2 offset) {
    cairo_translate(canvas_->context, offset.x, offset.y);
    return *this;
}

Painter& Painter::rotate(float degrees) {
    cairo_rotate(canvas_->context, glm::radians(degrees));
    return *this;
}

Painter& Painter::scale(Vec2 factors) {
    cairo_scale(canvas_->context, factors.x, factors.y);
    return *this;
}

Painter& Painter::clip(const Path& path) {
    trace(canvas_->context, path);
    // Cairo intersects this with the clip already in force, so a clip can only shrink until a
    // scope puts the old one back.
    cairo_clip(canvas_->context);
    return *this;
}

Painter& Painter::window(Vec2 topLeft, Vec2 size, Vec2 units) {
    // The clip and the shift come first because `topLeft` and `size` are in the outer units. With
    // a size of 128 and `units` of 2, one unit then covers 64 outer units.
    return clip(Path::rect(topLeft, size)).translate(topLeft).scale(size / units);
}

Painter& Painter::mixing(Mixing mode) {
    // Indexed by the enum's value, so the entries must stay in the order in which `Mixing`
    // declares them.
    constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_MULTIPLY,
                                               CAIRO_OPERATOR_ADD,      CAIRO_OPERATOR_ATOP,
                                               CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_SOURCE};
    cairo_set_operator(canvas_->context, kOperators[static_cast<int>(mode)]);
    return *this;
}

Painter& Painter::fill(const Brush& brush) {
    dip(canvas_->context, brush);
    cairo_paint(canvas_->context);
    return *this;
}

Painter& Painter::fill(const Path& path, const Brush& brush) {
    trace(canvas_->context, path);
    dip(canvas_->context, brush);
    cairo_fill(canvas_->context);
    return *this;
}

Painter& Painter::stroke(const Path& path, const Brush& brush, float lineWidth, LineEnd end) {
    cairo_t* context = canvas_->context;
    trace(context, path);
    dip(context, brush);
    // Width, cap and join are set for every stroke, so none of them carries over from an earlier
    // one. The width is in current units and grows with the scale.
    cairo_set_line_width(context, lineWidth);
    cairo_set_line_cap(context, end == LineEnd::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context,
                        end == LineEnd::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(context);
    return *this;
}

Painter& Painter::dashed(const Path& path, const Brush& brush, float lineWidth, float dash,
                         float gap) {
    // Saves the dash pattern too; without this, every later stroke would come out dashed.
    const Scope restore(*this);
    const double pattern[] = {dash, gap};
    cairo_set_dash(canvas_->context, pattern, 2, 0);
    // Square ends here are butt caps, which keep dashes at their given length. Round caps would
    // add half the line width at both ends, so a width of 4 would close a gap of 4.
    return stroke(path, brush, lineWidth, LineEnd::Square);
}

Painter& Painter::rect(Vec2 topLeft, Vec2 size, const Brush& brush, float cornerRadius) {
    return fill(Path::rect(topLeft, size, cornerRadius), brush);
}

Painter& Painter::circle(Vec2 centre, float radius, const Brush& brush) {
    return fill(Path::circle(centre, radius), brush);
}

Painter& Painter::ellipse(Vec2 centre, Vec2 radii, const Brush& brush) {
    return fill(Path::ellipse(centre, radii), brush);
}

Painter& Painter::polygon(const std::vector<Vec2>& corners, const Brush& brush) {
    return fill(Path::polygon(corners), brush);
}

Painter& Painter::line(Vec2 from, Vec2 to, const Brush& brush, float lineWidth, LineEnd end) {
    return stroke(Path::polyline({from, to}), brush, lineWidth, end);
}

Painter& Painter::glow(Vec2 centre, float radius, Color color) {
    // Only alpha falls, so the hue holds to the rim. A colour with alpha 0.5 has 0.3 left at three
    // tenths of the radius, and reaches 0 just where the circle ends, which leaves no visible
    // edge.
    const auto faded = [&](float share) {
        return Color{color.r, color.g, color.b, color.a * share};
    };
    return circle(
        centre, radius,
        Brush::radial(centre, radius,
                      {{0, color}, {0.3f, faded(0.6f)}, {0.65f, faded(0.16f)}, {1, faded(0)}}));
}

Painter& Painter::text(std::string_view words, Vec2 at, const Lettering& lettering,
                       const Brush& brush) {
    return fill(Path::text(words, at, lettering), brush);
}

Painter& Painter::icon(char32_t code, Vec2 centre, float size, const Brush& brush) {
    return fill(Path::icon(code, centre, size), brush);
}

Bitmap paintBitmap(int width, int height, const std::function<void(Painter&)>& paint) {
    Painter painter(width, height);
    paint(painter);
    return painter.bitmap();
}

TexturePtr paintTexture(int width, int height, std::function<void(Painter&)> paint, Wrap wrap) {
    // The function is moved into the closure because painting happens after this call has
    // returned. Whatever `paint` refers to must still exist by then.
    return makeTexture(
        [width, height, paint = std::move(paint)] { return paintBitmap(width, height, paint); },
        wrap);
}

}  // namespace tamrin
