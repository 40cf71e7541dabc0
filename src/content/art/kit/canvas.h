#pragma once

// The painter's insides, shared by its own source files only.

#include <cairo.h>

#include "content/art/kit/painter.h"

namespace tamrin {

struct Painter::Canvas {
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          context(cairo_create(surface)) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    /// Premultiplied 0xAARRGGBB, rows without padding.
    std::uint32_t* data() const {
        cairo_surface_flush(surface);
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    }

    cairo_surface_t* surface;
    cairo_t* context;
};

}  // namespace tamrin
