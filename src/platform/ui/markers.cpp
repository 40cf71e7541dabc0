#include "platform/ui/markers.h"

#include "platform/core/service.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"

namespace tamrin {
namespace ui {
namespace {

constexpr float kDiscRadius = 23;  // canvas units
/// A marker stays within this share of the screen, clear of the controls round its edge.
const Vec2 kReach{0.37f, 0.27f};

struct Markers {
    std::vector<WaypointMarker*> shown;
};

void addWords(DrawList& list, const Placement& placement, std::string words, Typeface typeface,
              Color color) {
    Text text;
    text.text = std::move(words);
    text.typeface = typeface;
    text.size = placement.size.y;
    text.color = color;
    text.shadow = color == kWhite;
    list.add(placement, text);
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
    addWords(list, partOf(turned, {{10, -19}, {48, 19}}), "play_arrow", Typeface::Icons,
             marker.color);
    const auto square = [](float half) { return Area{Vec2{-half}, Vec2{half}}; };
    list.addPlate(centre, square(kDiscRadius), marker.color, kDiscRadius);
    list.addPlate(centre, square(kDiscRadius - 3), rgb(0x141a26), kDiscRadius);
    addWords(list, partOf(centre, square(14)), marker.icon, Typeface::Icons, marker.color);

    // The words keep to the side that the arrow leaves free.
    const float bottom = way.y > 0.5f ? -72 : 29;
    const bool cyrillic = marker.label.find_first_of("\xd0\xd1") != std::string::npos;
    const float metres = glm::distance(waypoint, camera.object().position());
    addWords(list, partOf(centre, {{-150, bottom}, {150, bottom + 18}}),
             distanceText(metres, cyrillic), Typeface::Medium, kWhite);
    addWords(list, partOf(centre, {{-150, bottom + 22}, {150, bottom + 43}}), marker.label,
             Typeface::Bold, kWhite);
}

}  // namespace

MarkerSpot markerSpot(Vec3 seen, Vec2 screenSize) {
    const Vec2 middle = screenSize / 2.f;
    Vec2 offset = Vec2{seen} - middle;
    const bool behind = seen.z <= 0;
    // The projection mirrors what is behind; it shows on the side that the player should turn to.
    if (behind) offset = {-offset.x, -std::max(std::abs(offset.y), screenSize.y * 0.1f)};
    if (!std::isfinite(offset.x + offset.y)) offset = {0, -screenSize.y};
    const Vec2 excess = glm::abs(offset) / (screenSize * kReach);
    const float beyond = std::max(excess.x, excess.y);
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
