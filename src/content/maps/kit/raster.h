/*
 * Holds one value per point of a square lattice, row by row in a single vector, and finds values
 * by their position in the world. Lookups clamp positions outside to the border, whereas the
 * visiting methods leave out what lies beyond it. `over` and `everywhere` both work through
 * `around`, which does the clipping.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/maps/kit/shapes.h"

namespace tamrin {

/// Values on a square lattice over the ground: value (0, 0) lies at `origin`, and columns run east.
template <class T>
struct Raster {
    Vec2 origin{};
    float step = 1;  ///< metres
    int columns = 0, rows = 0;
    std::vector<T> values;

    Raster() = default;
    // Both borders get points, and a remainder is cut off: 100 m at a spacing of 3 gives 34
    // columns, the last at 99 m.
    Raster(Vec2 corner, Vec2 size, float spacing, T fill = {})
        : origin(corner),
          step(spacing),
          columns(int(size.x / spacing) + 1),
          rows(int(size.y / spacing) + 1),
          values(size_t(columns) * size_t(rows), fill) {}

    Vec2 size() const { return Vec2(columns - 1, rows - 1) * step; }
    size_t indexOf(int column, int row) const {
        return size_t(row) * size_t(columns) + size_t(column);
    }
    // Adding a half makes the truncation round to the nearest point. The raster must not be empty,
    // or the clamp has no valid range.
    size_t indexNear(Vec2 point) const {
        const Vec2 cell = (point - origin) / step + 0.5f;
        return indexOf(std::clamp(int(cell.x), 0, columns - 1),
                       std::clamp(int(cell.y), 0, rows - 1));
    }
    const T& nearest(Vec2 point) const { return values[indexNear(point)]; }

    T interpolated(Vec2 point) const {
        // Stopping just short of the last point leaves a neighbour to read on both axes: with 34
        // columns the cell is at most 32, and 33 is the other side. It takes at least two columns
        // and two rows.
        const Vec2 cell =
            glm::clamp((point - origin) / step, Vec2(0), Vec2(columns, rows) - 1.001f);
        const Vec2 t = cell - glm::floor(cell);
        const T* south = &values[indexOf(int(cell.x), int(cell.y))];
        const T* north = south + columns;
        return glm::mix(glm::mix(south[0], south[1], t.x), glm::mix(north[0], north[1], t.x), t.y);
    }

    /// Calls `visit(position, index)` for every lattice point in the upright box `centre` +-
    /// `reach`.
    template <class Visit>
    void around(Vec2 centre, Vec2 reach, Visit visit) const {
        const Vec2 low = glm::ceil((centre - reach - origin) / step),
                   high = glm::floor((centre + reach - origin) / step);
        const int lastColumn = std::min(int(high.x), columns - 1),
                  lastRow = std::min(int(high.y), rows - 1);
        for (int row = std::max(int(low.y), 0); row <= lastRow; ++row)
            for (int column = std::max(int(low.x), 0); column <= lastColumn; ++column)
                visit(origin + Vec2(column, row) * step, indexOf(column, row));
    }

    /// Calls `visit(position, index, metresOutside)` for every lattice point within `margin` of the
    /// plot.
    template <class Visit>
    void over(const Plot& plot, float margin, Visit visit) const {
        const Vec2 front = directionOf(plot.heading);
        around(plot.centre, plot.reach() + margin, [&](Vec2 point, size_t index) {
            const Vec2 offset = point - plot.centre;
            // How far the point lies past the plot's sides, along the plot's own axes; negative
            // within them.
            const Vec2 beyond =
                glm::abs(Vec2{turnBetween(front, offset), glm::dot(front, offset)}) -
                plot.size / 2.f;
            // Past a corner by 3 m and 4 m this is 5; inside, 2 m from the nearest side, it is -2.
            // A negative margin therefore visits only the plot's inner part.
            const float outside =
                glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
            if (outside <= margin) visit(point, index, outside);
        });
    }

    template <class Visit>
    void everywhere(Visit visit) const {
        // The reach is twice what is needed, so rounding can't drop the outermost points.
        around(origin + size() / 2.f, size(), visit);
    }
};

}  // namespace tamrin
