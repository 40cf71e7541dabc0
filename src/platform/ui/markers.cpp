#include "platform/ui/markers.h"

#include "platform/core/service.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"

namespace tamrin {
namespace ui {
namespace {

constexpr float kDiscRadius = 23;  // canvas units
constexpr Color kDark = rgb(0x141a26);
/// A marker stays within an oval of these shares of the screen, clear of the corners' controls.
const Vec2 kReach{0.40f, 0.28f};

struct Markers {
    std::vector<WaypointMarker*> shown;
};

void addIcon(DrawList& list, const Placement& placement, std::string name, Color color) {
    Text text;
    text.text = std::move(name);
    text.typeface = Typeface::Icons;
    text.size = placement.size.y;
    text.color = color;
    list.add(placement, text);
}

/// A marker's words, on a dark pill, as the world behind can be any colour.
struct Tag {
    Text text;
    Area pill;  ///< in the line's own units

    Tag(std::string words, Vec2 lineSize) {
        text.text = std::move(words);
        text.size = 19;
        const TextLayout& layout = layoutOf(text, lineSize);
        const Vec2 padding{11, 5};
        pill = {layout.low - padding, layout.high + padding};
    }
};

constexpr float kTagHalfWidth = 200, kTagHalfHeight = 14, kTagDrop = 43;  // canvas units
constexpr float kGap = 4;                                                 // pixels

Placement lineOf(const Placement& centre, float side) {
    return partOf(centre, {{-kTagHalfWidth, side * kTagDrop - kTagHalfHeight},
                           {kTagHalfWidth, side * kTagDrop + kTagHalfHeight}});
}

Area grown(const Area& a, const Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool clear(const Area& area, const std::vector<Area>& taken) {
    return std::ranges::none_of(taken, [&](const Area& other) { return area.overlaps(other); });
}

std::string distanceText(float metres, bool cyrillic) {
    return std::to_string(std::lround(metres)) + (cyrillic ? " м" : " m");
}

/// Where the disc and its tag are clear of what is taken. The tag goes to its usual side, above
/// (+1) or below (-1) the disc, or else to the other; failing both, the marker steps past the panel
/// in its way, with its tag on the far side from it.
std::pair<Placement, float> clearPlace(Placement centre, float side, const Tag& tag,
                                       const std::vector<Area>& taken) {
    const float radius = kDiscRadius * centre.scale();
    const auto isClear = [&](float tried) {
        return clear({centre.origin - radius, centre.origin + radius}, taken) &&
               clear(lineOf(centre, tried).bounds(tag.pill), taken);
    };
    constexpr int kMostSteps = 4;
    for (int step = 0; step < kMostSteps; ++step) {
        for (const float tried : {side, -side})
            if (isClear(tried)) return {centre, tried};
        const Area group = grown(lineOf(centre, side).bounds(tag.pill),
                                 {centre.origin - radius, centre.origin + radius});
        const auto blocking =
            std::ranges::find_if(taken, [&](const Area& other) { return group.overlaps(other); });
        if (blocking == taken.end()) break;
        const bool fromAbove = blocking->centre().y > centre.origin.y;
        centre.origin.y =
            fromAbove ? blocking->min.y - kGap - radius : blocking->max.y + kGap + radius;
        side = fromAbove ? -1.f : 1.f;
    }
    return {centre, side};
}

void addMarker(DrawList& list, const WaypointMarker& marker, const Camera& camera,
               std::vector<Area>& taken) {
    const Vec3 waypoint = marker.object().position();
    const MarkerSpot spot = markerSpot(camera.toScreen(waypoint), device::screenSize());
    const Vec2 way = spot.pointing == Vec2{0} ? Vec2{0, -1} : spot.pointing;

    const bool cyrillic = marker.label.find_first_of("\xd0\xd1") != std::string::npos;
    const float metres =
        marker.metres >= 0 ? marker.metres : glm::distance(waypoint, camera.object().position());
    const std::string distance = distanceText(metres, cyrillic);
    Tag tag(marker.label.empty() ? distance : marker.label + " · " + distance,
            {2 * kTagHalfWidth, 2 * kTagHalfHeight});
    // The words keep to the side that the arrow leaves free.
    const auto [centre, side] = clearPlace({Vec2{0}, spot.position, glm::mat2{Canvas::scale()}},
                                           way.y > 0.5f ? -1.f : 1.f, tag, taken);

    Placement turned = centre;
    turned.axes *= glm::mat2{way, Vec2{-way.y, way.x}};
    addIcon(list, partOf(turned, {{10, -19}, {48, 19}}), "play_arrow", marker.color);
    const auto square = [](float half) { return Area{Vec2{-half}, Vec2{half}}; };
    list.addPlate(centre, square(kDiscRadius), marker.color, kDiscRadius);
    list.addPlate(centre, square(kDiscRadius - 3), kDark, kDiscRadius);
    addIcon(list, partOf(centre, square(14)), marker.icon, marker.color);

    const Placement line = lineOf(centre, side);
    list.addPlate(line, tag.pill, kDark.withAlpha(0.78f), 15);
    list.add(line, tag.text);
    taken.push_back(centre.bounds(square(kDiscRadius)));
    taken.push_back(line.bounds(tag.pill));
}

}  // namespace

MarkerSpot markerSpot(Vec3 seen, Vec2 screenSize) {
    const Vec2 middle = screenSize / 2.f;
    Vec2 offset = Vec2{seen} - middle;
    const bool behind = seen.z <= 0;
    // The projection mirrors what is behind; it shows on the side that the player should turn to.
    if (behind) offset = {-offset.x, -std::max(std::abs(offset.y), screenSize.y * 0.1f)};
    if (!std::isfinite(offset.x + offset.y)) offset = {0, -screenSize.y};
    const float beyond = glm::length(offset / (screenSize * kReach));
    if (!behind && beyond <= 1) return {middle + offset};
    return {middle + offset / beyond, glm::normalize(offset)};
}

const std::vector<WaypointMarker*>& shownMarkers() { return sceneLocal<Markers>().shown; }

void addMarkers(DrawList& list, std::vector<Area> taken) {
    if (const Camera* camera = mainCamera())
        for (const WaypointMarker* marker : shownMarkers())
            addMarker(list, *marker, *camera, taken);
}

}  // namespace ui

void WaypointMarker::onEnable() { sceneLocal<ui::Markers>().shown.push_back(this); }
void WaypointMarker::onDisable() { std::erase(sceneLocal<ui::Markers>().shown, this); }

}  // namespace tamrin
