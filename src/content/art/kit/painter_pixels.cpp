// The painter's work on single pixels.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "content/art/kit/canvas.h"
#include "content/art/kit/noise.h"

namespace tamrin {
namespace {

// Scales the channels by alpha and packs alpha, red, green and blue from the top byte down. Adding
// 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
std::uint32_t premultiplied(Rgba8 color) {
    const auto channel = [&](std::uint32_t value) { return (value * color.a + 127) / 255; };
    return std::uint32_t{color.a} << 24 | channel(color.r) << 16 | channel(color.g) << 8 |
           channel(color.b);
}

// Undoes the scaling, though not exactly, since low alpha leaves few levels: 100 at alpha 128
// comes back as 199, not 200. Alpha 0 is passed through to avoid dividing by zero, and the cap of
// 255 covers a channel larger than its alpha.
Rgba8 straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = pixel >> shift & 0xff;
        return static_cast<std::uint8_t>(
            alpha == 255 || alpha == 0 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

struct PixelBox {
    glm::ivec2 corner;
    glm::ivec2 size;
};

PixelBox clipBox(cairo_t* context) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_save(context);
    // With the identity matrix the extents come back in pixels instead of the caller's units; the
    // restore then puts the transform back.
    cairo_identity_matrix(context);
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    cairo_restore(context);
    return {{left, top}, {right - left, bottom - top}};
}

/// Averages `count` pixels that lie `stride` apart over a sliding window.
void blurLine(std::uint32_t* first, int count, int stride, int radius) {
    // Entry k holds the sum of the first k pixels, so any window's sum is one subtraction and the
    // cost does not grow with the radius. It also lets the results overwrite the line, as the old
    // pixels are no longer read.
    std::vector<glm::ivec4> sums(static_cast<std::size_t>(count) + 1, glm::ivec4(0));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = first[std::ptrdiff_t{i} * stride];
        sums[i + 1] =
            sums[i] + glm::ivec4(pixel >> 24, pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff);
    }
    for (int i = 0; i < count; ++i) {
        // The window is cut short at the ends and divided by its real length: with radius 2, the
        // first pixel averages three pixels instead of five. Edges therefore do not darken.
        const int from = std::max(0, i - radius), to = std::min(count, i + radius + 1);
        const glm::uvec4 mean((sums[to] - sums[from] + (to - from) / 2) / (to - from));
        first[std::ptrdiff_t{i} * stride] = mean.x << 24 | mean.y << 16 | mean.z << 8 | mean.w;
    }
}

/// Gives every fully transparent pixel the colour of a painted one close by, sweeping forwards and
/// then backwards.
void bleedColours(Bitmap& picture) {
    std::vector<int> distance(picture.pixels.size());
    // More than the steps between any two pixels, so it marks a pixel no colour has reached. In a
    // wholly transparent picture nothing is nearer than this, and no pixel changes.
    const int far = picture.width + picture.height;
    std::ranges::transform(picture.pixels, distance.begin(),
                           [&](Rgba8 pixel) { return pixel.a == 0 ? far : 0; });
    const int count = static_cast<int>(distance.size());
    const auto take = [&](int target, int source) {
        if (source < 0 || source >= count || distance[source] + 1 >= distance[target]) return;
        distance[target] = distance[source] + 1;
        picture.pixels[target] = picture.pixels[source];
        // Only the colour is borrowed; the pixel stays invisible.
        picture.pixels[target].a = 0;
    };
    for (const int step : {1, -1}) {
        for (int i = step > 0 ? 0 : count - 1; i >= 0 && i < count; i += step) {
            if (distance[i] == 0) continue;
            // Going forwards, these are the pixels to the left and above; going backwards, to the
            // right and below. Both have already been handled in this sweep, so a colour can
            // travel many pixels in one pass.
            take(i, i - step);
            take(i, i - step * picture.width);
        }
    }
}

}  // namespace

Painter& Painter::image(const Bitmap& picture, Vec2 topLeft, Vec2 size, float opacity) {
    const Canvas source(picture.width, picture.height);
    std::ranges::transform(picture.pixels, source.data(), premultiplied);
    // Cairo must be told when pixels are written behind its back, or it may go on using what it
    // had cached.
    cairo_surface_mark_dirty(source.surface);
    const Scope restore(*this);
    window(topLeft, size, Vec2(picture.width, picture.height));
    cairo_set_source_surface(canvas_->context, source.surface, 0, 0);
    // Repeats the border pixels outwards, so that scaling does not blend the picture's edges with
    // transparency. It applies to the current source, so it has to follow the line that sets it.
    cairo_pattern_set_extend(cairo_get_source(canvas_->context), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(canvas_->context, opacity);
    return *this;
}

Painter& Painter::pixels(const std::function<Color(Vec2 uv, Color old)>& shade) {
    const auto [corner, extent] = clipBox(canvas_->context);
    std::uint32_t* data = canvas_->data();
    for (int y = 0; y < extent.y; ++y) {
        // Indexing by width relies on rows lying end to end with no padding, as the blur and
        // `bitmap` do too.
        std::uint32_t* row = data + std::ptrdiff_t{corner.y + y} * width() + corner.x;
        for (int x = 0; x < extent.x; ++x) {
            const Color color = toColor(straight(row[x]));
            // Samples at pixel centres: four pixels across give 0.125, 0.375, 0.625 and 0.875. The
            // result is stored directly, so the mixing mode and transform play no part.
            row[x] = premultiplied(toRgba8(shade((Vec2(x, y) + 0.5f) / Vec2(extent), color)));
        }
    }
    cairo_surface_mark_dirty(canvas_->surface);
    return *this;
}

Painter& Painter::grain(float amount, std::uint32_t seed) {
    // Numbers the pixels in the order `pixels` visits them, row by row, so the same seed over a
    // box of the same size gives the same grain.
    int pixel = 0;
    return pixels([&](Vec2, Color old) {
        const float level = 1 + amount * (hashNoise(pixel++, 0, seed) * 2 - 1);
        return Color{old.r * level, old.g * level, old.b * level, old.a};
    });
}

Painter& Painter::mottle(Color color, int cells, std::uint32_t seed) {
    return pixels([&](Vec2 uv, Color old) {
        // Noise under 0.38 leaves the pixel alone and over 0.72 gives the full alpha. Halfway, at
        // 0.55, a colour with alpha 0.4 is mixed in at 0.2.
        const float t = color.a * glm::smoothstep(0.38f, 0.72f, tileNoise(uv, cells, 3, seed));
        return Color{glm::mix(old.r, color.r, t), glm::mix(old.g, color.g, t),
                     glm::mix(old.b, color.b, t), old.a};
    });
}

Painter& Painter::blur(int radiusPixels) {
    const auto [corner, extent] = clipBox(canvas_->context);
    std::uint32_t* first = canvas_->data() + std::ptrdiff_t{corner.y} * width() + corner.x;
    // Rounds up, so 5 gives a radius of 3 and a window of 7 pixels, while 0 gives a window of one
    // pixel and changes nothing.
    const int radius = (radiusPixels + 1) / 2;  // two box filters in a row come close to a bell
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < extent.y; ++y)
            blurLine(first + std::ptrdiff_t{y} * width(), extent.x, 1, radius);
        for (int x = 0; x < extent.x; ++x) blurLine(first + x, extent.y, width(), radius);
    }
    cairo_surface_mark_dirty(canvas_->surface);
    return *this;
}

Bitmap Painter::bitmap() const {
    Bitmap picture;
    picture.width = width();
    picture.height = height();
    picture.pixels.resize(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
    const std::uint32_t* data = canvas_->data();
    std::transform(data, data + picture.pixels.size(), picture.pixels.begin(), straight);
    // Has to follow the conversion, since it works on plain colours and finds the gaps by their
    // zero alpha.
    bleedColours(picture);
    return picture;
}

}  // namespace tamrin
