#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace tamrin {

/// On the dry cabin: keeps either that one, or the rain cabin and its wipers.
class kabina_control : public Component {
public:
    WIRE(Object, kabin2);
    WIRE(Object, dvor1);
    WIRE(Object, dvor2);

    void onCreate() override;
};

/// A layer of drops that runs down the glass in rain, and is clear otherwise.
class GlassDrops : public Component {
public:
    struct Layer {
        float opacity;
        float speed;  ///< texture heights a second
        float shift;  ///< texture widths
    };

    explicit GlassDrops(Layer layer) : layer_(layer) {}

    MaterialPtr RAIN;
    float offset = 0;

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Layer layer_;
};

struct kapli : GlassDrops {
    kapli() : GlassDrops({.opacity = 0.2f, .speed = 0.1f, .shift = 0.02f}) {}
};

struct kapli1 : GlassDrops {
    kapli1() : GlassDrops({.opacity = 0.45f, .speed = 0.8f / 30, .shift = 0}) {}
};

}  // namespace tamrin
