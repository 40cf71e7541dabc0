#pragma once

#include <string_view>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/math.h"

namespace tamrin {

enum class TextAnchor { Left, Centre, Right };

struct Lettering {
    float size = 24;  ///< the em; capitals are 0.71 of it
    Typeface face = Typeface::Bold;
    TextAnchor anchor = TextAnchor::Centre;
    float maxWidth = 0;  ///< a longer line is shrunk to this; 0 for no limit
    float spacing = 0;   ///< extra room between letters, in ems
};

/// An outline for a `Painter` to fill, stroke or clip by. y points down; angles are degrees,
/// clockwise from +x.
class Path {
public:
    struct Step {
        enum Kind { Move, Line, Curve, Close } kind;
        Vec2 to{0};
        Vec2 control1{0};
        Vec2 control2{0};
    };

    static Path rect(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
    static Path ellipse(Vec2 centre, Vec2 radii);
    static Path circle(Vec2 centre, float radius) { return ellipse(centre, Vec2(radius)); }
    static Path polygon(const std::vector<Vec2>& corners) { return polyline(corners).close(); }
    static Path polyline(const std::vector<Vec2>& points);
    /// A smooth open curve through the points.
    static Path curve(const std::vector<Vec2>& points);
    /// A smooth closed shape through the points.
    static Path blob(const std::vector<Vec2>& points);
    static Path star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);
    /// One line of UTF-8 text. `at.y` is the middle of the capitals.
    static Path text(std::string_view words, Vec2 at, const Lettering& lettering);
    /// A Material icon, by its code point.
    static Path icon(char32_t code, Vec2 centre, float size);

    Path& moveTo(Vec2 point);
    Path& lineTo(Vec2 point);
    Path& curveTo(Vec2 control1, Vec2 control2, Vec2 point);
    Path& quadTo(Vec2 control, Vec2 point);
    /// Joined by a line to what came before.
    Path& arc(Vec2 centre, float radius, float fromAngle, float toAngle);
    Path& close();
    /// Adds another outline, scaled about the origin and then moved.
    Path& add(const Path& other, Vec2 offset = Vec2(0), Vec2 scale = Vec2(1));

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

/// The width of a line of text, before any shrinking to `maxWidth`.
float letteringWidth(std::string_view words, const Lettering& lettering);

}  // namespace tamrin
