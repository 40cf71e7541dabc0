#pragma once

#include <functional>
#include <string_view>

#include "content/art/coachwork/body_shape.h"
#include "content/art/kit/painter.h"
#include "platform/render/mesh.h"

namespace tamrin {

/// A body's texture is five flat views of it.
enum class SkinView { Top, Right, Left, Front, Rear };

/// Paints one view in the body's own metres: a flank in (z, y), the top in (z, x), an end in (x,
/// y).
class SkinPainter {
public:
    SkinPainter(Painter& painter, SkinView which, Vec2 from, Vec2 to)
        : p(painter), view(which), from_(from), to_(to) {}

    /// Runs `draw` with the origin at `at`, y pointing down and nothing mirrored, as text and
    /// pictures need. On the top view, upright is as seen from behind the car.
    void upright(Vec2 at, float scale, const std::function<void(Painter&)>& draw);
    void text(std::string_view words, Vec2 at, const Lettering& lettering, Color color);
    /// Text with a border of another colour.
    void outlined(std::string_view words, Vec2 at, const Lettering& lettering, Color color,
                  Color border);

    /// Shades every pixel of the view by its place in metres.
    void pixels(const std::function<Color(Vec2 point, Color old)>& shade);

    Painter& p;
    const SkinView view;

private:
    Vec2 from_;  ///< the view's top left and bottom right
    Vec2 to_;
};

/// Paints a body's texture. What is drawn for the flanks lands on both.
class Skin {
public:
    using Draw = std::function<void(SkinPainter&)>;

    Skin(Painter& painter, const BodyShape& shape) : shape(shape), painter_(painter) {}

    Skin& base(Color color);
    Skin& flanks(const Draw& draw);
    Skin& top(const Draw& draw) { return on(SkinView::Top, draw); }
    Skin& ends(const Draw& draw);
    Skin& everywhere(const Draw& draw);
    Skin& on(SkinView view, const Draw& draw);
    /// A level band all round the car.
    Skin& band(float fromY, float toY, Color color);
    /// A stripe over the car from bumper to bumper, and its mirror image.
    Skin& stripes(float fromX, float toX, Color color);
    /// Shut lines and the shading under the crease and at the sills. The last thing to paint.
    Skin& panelLines();

    const BodyShape& shape;

private:
    Painter& painter_;
};

/// The painted panels with the uvs of a `Skin`.
Mesh unwrapped(const Mesh& panels, const BodyShape& shape);

/// `design` and then the panel lines. `shape` must last as long as the texture.
TexturePtr skinTexture(const BodyShape& shape, int pixels, std::function<void(Skin&)> design);

}  // namespace tamrin
