// Everything above the belt line: pillars, windows and roof.

#include <algorithm>
#include <cmath>

#include "content/art/coachwork/shell.h"
#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

constexpr float kRoofRoll = 0.06f;  // from the top of the pillars to the middle of the roof
constexpr float kPillarWidth = 0.062f;
// Between these heights lie the panes. Below them is the painted foot, and above them the strip
// that closes the roof.
constexpr float kGlassFrom = 0.085f, kGlassTo = 0.95f;  // shares of the pillars' height

enum class Panel { Paint, Glass, Black };

/// A run of the outline's points that is one kind of panel.
struct Bay {
    Panel panel;
    // Both ends are included, and a bay starts on the point where the one before it ended.
    std::size_t first;
    std::size_t last;
};

// Zero at the belt and at the eaves, 1 half way up. At 0.25 it gives 4 * 0.25 * 0.75 = 0.75.
float bulge(float up) { return 4 * up * (1 - up); }

// A straight lean from belt to roof, plus up to 14 mm of barrel at mid-height.
float sideX(const BodyShape& shape, float up) {
    return glm::mix(shape.halfWidth - 0.052f, shape.roofHalfWidth, up) + 0.014f * bulge(up);
}

float levelY(const BodyShape& shape, float up) {
    return glm::mix(shape.beltY - 0.014f, shape.roofY - kRoofRoll, up);
}

/// `end` is +1 for the windscreen and -1 for the rear screen.
Vec3 screenPoint(const BodyShape& shape, float end, float across, float up) {
    const bool flat = end < 0 && shape.tallBack();
    // Fades to nothing at `across` = ±1, so the screen's edge stays on its pillar while the middle
    // stands out.
    const float bow = (flat ? 0.02f : glm::mix(0.12f, 0.06f, up)) * (1 - across * across);
    const float z =
        (end > 0 ? shape.windscreen : shape.rearScreen).at(up) + end * (bow + 0.014f * bulge(up));
    const float crown = 0.032f * (1 - across * across) * (1 - up);  // follows the deck
    return {across * (sideX(shape, up) - kPillarWidth), levelY(shape, up) + crown, z};
}

std::vector<float> screenColumns(Finish finish) {
    // `bays` counts the glass segments from this list, so the columns can change here without
    // breaking its indices.
    if (finish == Finish::Plain) return {0, 0.6f, 1};
    return {0, 0.4f, 0.75f, 1};
}

/// From the middle of a screen out and round its pillar.
std::vector<Vec3> endPoints(const BodyShape& shape, float end, float up, Finish finish) {
    std::vector<Vec3> points;
    for (const float across : screenColumns(finish))
        points.push_back(screenPoint(shape, end, across, up));
    const Vec3 edge = points.back();
    // Two points beyond the glass turn the corner. Subtracting `end` times a distance moves them
    // towards the cabin at either end of the car.
    points.emplace_back(sideX(shape, up) - 0.018f, edge.y, edge.z - end * 0.018f);
    points.emplace_back(sideX(shape, up), edge.y, edge.z - end * 0.06f);
    return points;
}

/// The right half of the outline at one height, from the back.
std::vector<Vec3> outline(const BodyShape& shape, float up, Finish finish) {
    // The number of points depends on the finish and the windows but not on `up`, so outlines at
    // different heights can serve as rows of one sheet.
    std::vector<Vec3> points = endPoints(shape, -1, up, finish);
    const std::vector<Vec3> front = endPoints(shape, 1, up, finish);
    for (const SideWindow& window : shape.windows) {
        for (const Lean edge : {window.rear, window.front}) {
            points.emplace_back(sideX(shape, up), levelY(shape, up),
                                std::min(edge.at(up), front.back().z - 0.015f));
        }
    }
    points.insert(points.end(), front.rbegin(), front.rend());
    return points;
}

std::vector<Bay> bays(const BodyShape& shape, Finish finish) {
    // A screen of n columns has n - 1 segments.
    const std::size_t screen = screenColumns(finish).size() - 1;
    std::vector<Bay> result{{Panel::Glass, 0, screen}};
    const auto next = [&](Panel panel, std::size_t width) {
        result.push_back({panel, result.back().last, result.back().last + width});
    };
    // Three segments: two round the pillar and one on to the first window's rear edge. With four
    // columns and two windows the widths are 3, 3, 1, 1, 1, 3, 3, which is 15 segments for the
    // outline's 6 + 4 + 6 = 16 points. The count needs at least one side window.
    next(Panel::Paint, 3);
    for (std::size_t i = 0; i < shape.windows.size(); ++i) {
        if (i > 0) next(Panel::Black, 1);
        next(Panel::Glass, 1);
    }
    next(Panel::Paint, 3);
    next(Panel::Glass, screen);
    return result;
}

Rows slice(const Rows& rows, const Bay& bay) {
    Rows part;
    for (const auto& row : rows) {
        // The extra 1 takes in the bay's last point, which the next bay repeats, so neighbouring
        // panels meet.
        part.emplace_back(row.begin() + static_cast<long>(bay.first),
                          row.begin() + static_cast<long>(bay.last) + 1);
    }
    return part;
}

/// From the roof's centre line out to the top of the glass.
Rows roofRows(const BodyShape& shape, Finish finish) {
    const std::vector<Vec3> eaves = outline(shape, 1, finish);
    const float rear = eaves.front().z, front = eaves.back().z;
    // Each ring is the eaves shrunk towards the middle and lifted. A `widthShare` of 0 folds it
    // onto the centre line, and `rise` 1 brings it to `roofY`. With `inset` 0.06 the ends come in
    // by 0.09 m.
    const auto ring = [&](float inset, float widthShare, float rise) {
        std::vector<Vec3> points = eaves;
        for (Vec3& point : points) {
            point.x *= widthShare * (1 - inset / shape.roofHalfWidth);
            point.z = glm::mix(rear + inset * 1.5f, front - inset * 1.5f,
                               (point.z - rear) / (front - rear));
            point.y += rise * kRoofRoll;
        }
        return points;
    };
    if (finish == Finish::Plain)
        return {ring(0.16f, 0, 1), ring(0.06f, 1, 0.7f), eaves, outline(shape, kGlassTo, finish)};
    // The last row is the same outline as the top row of the window band, so roof and band join
    // without a gap.
    return {ring(0.2f, 0, 1),
            ring(0.16f, 0.6f, 0.95f),
            ring(0.09f, 1, 0.75f),
            ring(0.028f, 1, 0.42f),
            eaves,
            outline(shape, kGlassTo, finish)};
}

/// The same panel as seen from the seats, a little further in.
void addLining(Shell& shell, Rows rows, Color color) {
    for (auto& row : rows) {
        // Reversing the rows turns the sheet over, so that it faces the seats. The shrinking then
        // keeps it clear of the paint: a point at x = 0.7 moves in by about 10 mm.
        std::ranges::reverse(row);
        for (Vec3& point : row) point = point * Vec3(0.985f, 0.997f, 0.992f);
    }
    usePlain(shell.lining, color).sheet(rows);
}

/// The seal round a pane. A screen's runs from the centre line and back to it, to be mirrored.
void addSeal(MeshBuilder& trim, const Rows& pane) {
    // An exact test works here because the middle column is `across` = 0, which makes x exactly 0.
    const bool rearScreen = pane[0].front().x == 0, windscreen = pane[0].back().x == 0;
    std::vector<std::vector<Vec3>> edges{pane.front(), pane.back(), {}, {}};
    for (const auto& row : pane) {
        // A pane that starts or ends on the centre line gets no seal there, as its mirrored half
        // carries on from that edge.
        if (!rearScreen) edges[2].push_back(row.front());
        if (!windscreen) edges[3].push_back(row.back());
    }
    for (const auto& edge : edges) usePlain(trim, kRubber).tube(edge, 0.013f, 4, Ends::Open);
}

void addBay(Shell& shell, Panel panel, const Rows& rows, Finish finish) {
    if (panel == Panel::Paint) {
        shell.paint.sheet(rows);
    } else if (panel == Panel::Black) {
        usePlain(shell.trim, kBlackPlastic).sheet(rows);
    } else if (finish == Finish::Plain) {
        useTrim(shell.trim, TrimPatch::Window).sheet(rows);
    } else {
        shell.glass.sheet(rows);
        addSeal(shell.trim, rows);
    }
    // Glass is left out, since a lining behind it would block the view.
    if (finish == Finish::Fine && panel != Panel::Glass) addLining(shell, rows, kPillarLining);
}

/// Bright strips along the eaves and under the side windows.
void addBrightwork(MeshBuilder& trim, const BodyShape& shape) {
    const auto along = [&](float up, float proud) {
        const Vec3 out(sideX(shape, up) + proud, levelY(shape, up), 0);
        // The strip has three points at one height and width: near the rear screen, at z = 0 and
        // near the windscreen.
        return std::vector{out + Vec3(0, 0, shape.rearScreen.at(up) + 0.07f), out,
                           out + Vec3(0, 0, shape.windscreen.at(up) - 0.07f)};
    };
    usePlain(trim, kChrome).tube(along(1, 0.004f), 0.008f, 4);
    std::vector<Vec3> belt = along(0.05f, 0.006f);
    // The lower strip starts just behind the first window instead of at the rear screen.
    belt.front().z = shape.windows.front().rear.low - 0.02f;
    // Still drawn with the chrome chosen for the strip above.
    trim.tube(belt, 0.008f, 4);
}

}  // namespace

Vec3 windscreenPoint(const BodyShape& shape, float across, float up) {
    return screenPoint(shape, 1, across, up);
}

void addGreenhouse(Shell& shell, const BodyShape& shape, Finish finish) {
    const Rows roof = roofRows(shape, finish);
    Rows band{outline(shape, kGlassTo, finish), outline(shape, kGlassFrom, finish)};
    // Without a row at half height the panels would run nearly straight from top to bottom and
    // lose the barrel from `bulge`.
    if (finish == Finish::Fine) band.insert(band.begin() + 1, outline(shape, 0.5f, finish));
    // Starting from the band's own last row makes the two sheets share that edge exactly.
    const Rows foot{band.back(), outline(shape, 0, finish)};
    shell.paint.sheet(roof).sheet(foot);
    for (const Bay& bay : bays(shape, finish)) addBay(shell, bay.panel, slice(band, bay), finish);
    if (finish == Finish::Plain) return;
    // These indices need the six rows of the finer roof. A `Plain` roof has four, so the return
    // above has to come first.
    addLining(shell, {roof[0], roof[2], roof[4], roof[5]}, kHeadlining);
    addLining(shell, foot, kBlackPlastic);
    addBrightwork(shell.trim, shape);
}

}  // namespace tamrin
