#pragma once

#include "platform/render/draw/draw_list.h"
#include "platform/render/draw/lighting.h"
#include "platform/render/gl/render_target.h"

namespace tamrin::render {

/// The sun's shadows, in two maps. A small one holds what moves near the camera and is drawn every
/// frame. A wide one holds the scenery, and is drawn again only when the camera has moved on: a
/// quarter in each frame, into a spare map.
class Shadows {
public:
    /// Brings the maps up to date and enters them in the lighting.
    void draw(const View& view, Lighting& lighting);

private:
    struct Map {
        std::optional<gl::RenderTarget> target;
        Vec3 centre{0};
        Quat sun = kNoRotation;
        std::size_t signature = 0;
        int quartersDrawn = 0;
    };

    void drawMoving(const View& view, Lighting& lighting);
    void drawScenery(const View& view, Lighting& lighting);
    void drawQuarter(Map& map);

    DrawList casters_;
    std::optional<gl::RenderTarget> moving_;
    std::array<Map, 2> maps_;
    int shownMap_ = 0;
    bool redrawing_ = false;
};

}  // namespace tamrin::render
