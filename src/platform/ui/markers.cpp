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

/// On a dark pill, as the world behind can be any colour.
void addTag(DrawList& list, const Placement& centre, float height, std::string words) {
    const Placement line = partOf(centre, {{-200, height - 14}, {200, height + 14}});
    Text text;
    text.text = std::move(words);
    text.size = 19;
    const TextLayout& layout = layoutOf(text, line.size);
    const Vec2 padding{11, 5};
    list.addPlate(line, {layout.low - padding, layout.high + padding}, kDark.withAlpha(0.78f), 15);
    list.add(line, text);
}

std::string distanceText(float metres, bool cyrillic) {
    return std::to_string(std::lround(metres)) + (cyrillic ? " м" : " m");
}

void addMarker(DrawList& list, const WaypointMarker& marker, const Camera& camera) {
    const Vec3 waypoint = marker.object().position();
    const MarkerSpot spot = markerSpot(camera.toScreen(waypoint), device::screenSize());
    const Placement centre{Vec2{0}, spot.position, glm::mat2{Canvas::scale()}};

    const Vec2 way = spot.pointing == Vec2{0} ? Vec2{0, -1} : spot.pointing;
    Placement turned = centre;
    turned.axes *= glm::mat2{way, Vec2{-way.y, way.x}};
    addIcon(list, partOf(turned, {{10, -19}, {48, 19}}), "play_arrow", marker.color);
    const auto square = [](float half) { return Area{Vec2{-half}, Vec2{half}}; };
    list.addPlate(centre, square(kDiscRadius), marker.color, kDiscRadius);
    list.addPlate(centre, square(kDiscRadius - 3), kDark, kDiscRadius);
    addIcon(list, partOf(centre, square(14)), marker.icon, marker.color);

    const bool cyrillic = marker.label.find_first_of("\xd0\xd1") != std::string::npos;
    const float metres =
        marker.metres >= 0 ? marker.metres : glm::distance(waypoint, camera.object().position());
    const std::string distance = distanceText(metres, cyrillic);
    // The words keep to the side that the arrow leaves free.
    addTag(list, centre, way.y > 0.5f ? -43 : 43,
           marker.label.empty() ? distance : marker.label + " · " + distance);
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

void addMarkers(DrawList& list) {
    if (const Camera* camera = mainCamera())
        for (const WaypointMarker* marker : shownMarkers()) addMarker(list, *marker, *camera);
}

}  // namespace ui

void WaypointMarker::onEnable() { sceneLocal<ui::Markers>().shown.push_back(this); }
void WaypointMarker::onDisable() { std::erase(sceneLocal<ui::Markers>().shown, this); }

}  // namespace tamrin
