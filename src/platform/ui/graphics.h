#pragma once

#include "platform/core/files.h"
#include "platform/render/texture.h"
#include "platform/ui/rect.h"

namespace tamrin {

/// A picture or a plain, possibly rounded, panel over its object's rectangle.
class Image : public Component {
public:
    enum class Fill { LeftToRight, BottomToTop, Clockwise };

    TexturePtr sprite;  ///< optional
    Color color;
    float cornerRadius = 0;  ///< canvas units
    float borderWidth = 0;   ///< above 0, only an outline of this width is drawn
    float fill = 1;          ///< the share that is drawn, 0..1
    Fill fillMethod = Fill::LeftToRight;
    bool blocksTouches = false;  ///< what lies below it cannot be touched

    Color endTint;            ///< multiplies the colour at the bottom, fading out towards the top
    bool tintsRight = false;  ///< endTint lies at the right instead
    Color edge = kClear;      ///< a hairline round the shape
    float shadowReach = 0;    ///< canvas units
    float spriteAspect = 0;   ///< width over height; above 0 the sprite is cropped, not stretched
};

/// UTF-8 text, wrapped to its object's rectangle and shrunk towards minSize until it fits.
class Text : public Component {
public:
    enum class Align { Start, Middle, End };

    std::string text;  ///< with Typeface::Icons, an icon's name
    Color color;
    Typeface typeface = Typeface::Medium;
    float size = 26;  ///< canvas units
    float minSize = 16;
    Align horizontal = Align::Middle;
    Align vertical = Align::Middle;  ///< Start is the top
    bool shadow = false;
    std::string leadingIcon;  ///< optional: the name of an icon that stands just before the lines
    Color bubble = kClear;  ///< a rounded plate that hugs the lines and reaches a little past them

    /// The text as last set in a rectangle; kept because setting it is slow.
    std::shared_ptr<struct SetText> set;
};

/// Shows where its object is in the world: an icon with a label and the distance, or an arrow at
/// the screen's edge. It is not under a canvas.
class WaypointMarker : public Component {
public:
    std::string label;
    std::string icon = "place";
    Color color;
    /// The distance that it shows, where the way there is longer than the line of sight; below 0 it
    /// shows the straight distance from the camera.
    float metres = -1;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tamrin
