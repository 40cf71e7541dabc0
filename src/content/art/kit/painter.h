#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/art/kit/path.h"
#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace tamrin {

/// What a shape is filled with. A plain `Color` converts to one.
struct Brush {
    struct Stop {
        float at;  ///< 0..1
        Color color;
    };

    Brush(Color color) : stops{{0, color}} {}
    static Brush linear(Vec2 from, Vec2 to, Color first, Color last) {
        return linear(from, to, {{0, first}, {1, last}});
    }
    static Brush linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Brush radial(Vec2 centre, float radius, Color inner, Color outer) {
        return radial(centre, radius, {{0, inner}, {1, outer}});
    }
    static Brush radial(Vec2 centre, float radius, std::vector<Stop> stops);

    std::vector<Stop> stops;
    Vec2 from{0};
    Vec2 to{0};
    float radius = 0;  ///< above 0 for a radial gradient round `from`
};

/// How new paint meets the picture. `Tint` paints only where there is paint already; `Erase`
/// removes it.
enum class Mixing { Over, Multiply, Add, Tint, Erase, Replace };
enum class LineEnd { Round, Square };

/// Paints a picture, which starts transparent. Units are pixels from the top left until they are
/// transformed. Painters share nothing, so several threads can each use their own.
class Painter {
public:
    /// Puts back the transform, clip and mixing when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Painter& painter);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Painter& painter_;
    };

    Painter(int width, int height);
    ~Painter();

    int width() const;
    int height() const;
    Vec2 size() const { return {width(), height()}; }

    Scope scope() { return Scope(*this); }
    Painter& translate(Vec2 offset);
    Painter& rotate(float degrees);
    Painter& scale(Vec2 factors);
    Painter& scale(float factor) { return scale(Vec2(factor)); }
    Painter& clip(const Path& path);
    /// Clips to a rectangle and makes it the drawing area, from (0, 0) to `units`: one cell of an
    /// atlas.
    Painter& window(Vec2 topLeft, Vec2 size, Vec2 units);
    Painter& mixing(Mixing mode);

    /// Fills everything inside the clip.
    Painter& fill(const Brush& brush);
    Painter& fill(const Path& path, const Brush& brush);
    Painter& stroke(const Path& path, const Brush& brush, float lineWidth,
                    LineEnd end = LineEnd::Round);
    Painter& dashed(const Path& path, const Brush& brush, float lineWidth, float dash, float gap);
    Painter& rect(Vec2 topLeft, Vec2 size, const Brush& brush, float cornerRadius = 0);
    Painter& circle(Vec2 centre, float radius, const Brush& brush);
    Painter& ellipse(Vec2 centre, Vec2 radii, const Brush& brush);
    Painter& polygon(const std::vector<Vec2>& corners, const Brush& brush);
    Painter& line(Vec2 from, Vec2 to, const Brush& brush, float lineWidth,
                  LineEnd end = LineEnd::Square);
    /// A soft spot that fades to nothing at `radius`.
    Painter& glow(Vec2 centre, float radius, Color color);
    /// `at.y` is the middle of the capitals.
    Painter& text(std::string_view words, Vec2 at, const Lettering& lettering, const Brush& brush);
    /// A Material icon, by its code point.
    Painter& icon(char32_t code, Vec2 centre, float size, const Brush& brush);
    Painter& image(const Bitmap& picture, Vec2 topLeft, Vec2 size, float opacity = 1);

    // Work on pixels. It covers the clip's bounding box, which is the whole picture unless clipped,
    // and `uv` runs 0..1 over that box.
    Painter& pixels(const std::function<Color(Vec2 uv, Color old)>& shade);
    /// Varies each pixel's brightness by up to `amount` (0.05 is a fine grain).
    Painter& grain(float amount, std::uint32_t seed = 0);
    /// Lays cloudy patches of `color`, at most as strong as its alpha, `cells` across. They tile.
    Painter& mottle(Color color, int cells, std::uint32_t seed = 0);
    Painter& blur(int radiusPixels);

    /// The picture. Transparent pixels take their neighbours' colour, so that filtering leaves no
    /// dark fringe.
    Bitmap bitmap() const;

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
};

Bitmap paintBitmap(int width, int height, const std::function<void(Painter&)>& paint);

/// A texture that is painted when it is first drawn, perhaps on another thread: `paint` must
/// capture by value.
TexturePtr paintTexture(int width, int height, std::function<void(Painter&)> paint,
                        Wrap wrap = Wrap::Repeat);

}  // namespace tamrin
