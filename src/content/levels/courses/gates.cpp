// The gates of a course, and its finish.

#include "play/gates.h"

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "content/levels/courses/course.h"
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "menu/language.h"
#include "platform/physics/collider.h"

namespace tamrin {
namespace {

constexpr float kHeight = 6.2f, kTube = 0.55f;  // m
/// Metres beyond the arch that still count, so that running a little wide does not cost the level.
constexpr float kLeeway = 5;
constexpr Color kGreen = rgb(0x2fd06b);

/// Shows the sign on the first of the gates that is still standing, except in a photo.
class NextGateSign : public Component {
public:
    std::vector<Ref<Object>> signs;

    void onFrame() override {
        // The sign of a gate that is gone gives null and is passed over, so the order of the list
        // is the order in which the signs appear.
        const auto next = std::ranges::find_if(signs, [](const auto& sign) { return sign.get(); });
        // Hides none of the later signs: they stay dark because addLine hid them. With no sign
        // left, nothing happens.
        if (next != signs.end()) setShown(*next, shared.GAME_MANAGER.FOTO_modes == 0);
    }
};

/// An inflated arch in green and white bands.
MeshPtr archMesh(float half) {
    constexpr float kShoulder = 1.9f;
    // The feet go 2 m below the road's centre, so that the legs still meet ground that falls away
    // beside the road.
    const Vec3 corners[] = {{-half, -2, 0},
                            {-half, kHeight - kShoulder, 0},
                            {-half + kShoulder, kHeight, 0},
                            {half - kShoulder, kHeight, 0},
                            {half, kHeight - kShoulder, 0},
                            {half, -2, 0}};
    MeshBuilder mesh;
    for (int i = 0; i < 5; ++i) {
        const Vec3 from = corners[i], to = corners[i + 1];
        // The count is odd, so each stretch begins and ends in green, like the balls at its
        // joints. A leg of 6.3 m gets 2 * 2 + 1 = 5 bands of 1.26 m; a shoulder of 2.69 m gets
        // one, all green.
        const int bands = 2 * static_cast<int>(std::floor(glm::distance(from, to) / 2.8f)) + 1;
        const auto at = [&](int band) { return glm::mix(from, to, float(band) / float(bands)); };
        for (int band = 0; band < bands; ++band)
            mesh.color(band % 2 == 0 ? kGreen : kWhite)
                .cylinder(at(band), at(band + 1), kTube, 10, Ends::Open);
        mesh.color(kGreen).sphere(to, kTube, 10, 6);
    }
    return mesh.share();
}

/// A curtain of light that rises from the road.
void addSign(Object& sign, float half, bool finish) {
    static const MaterialPtr glow =
        makeMaterial({.color = kGreen,
                      .mainTexture = paintTexture(
                          4, 64,
                          [](Painter& paint) {
                              paint.fill(Brush::linear({0, 0}, {0, 64}, kWhite.withAlpha(0),
                                                       kWhite.withAlpha(0.5f)));
                          },
                          Wrap::Clamp),
                      .blend = Blend::Alpha,
                      .lit = false,
                      .doubleSided = true});
    sign.add<MeshRenderer>(MeshBuilder{}.panel({0, 1.7f, 0}, {2 * half, 3.8f}, -kForward).share(),
                           glow)
        .castsShadow = false;
    auto& marker = sign.addChild("Marker", kUp * (kHeight + 1.5f)).add<WaypointMarker>();
    marker.icon = finish ? "sports_score" : "flag";
    marker.object().add<LANG_CHANGE2>(finish ? Words{"Finish", "Финиш"} : Words{"Gate", "Ворота"});
    marker.color = kGreen;
}

// Returns the object that carries the trigger, so that the caller can put Gate or RaceFinish on
// that same object.
Object& addLine(Object& parent, const RaceCourse& course, float distance, NextGateSign& next,
                bool finish) {
    // The tube reaches 0.55 m from its axis, so 0.9 m leaves 0.35 m between the road's outer edge
    // and the arch.
    const float half = course.roadAt(distance).outerWidth() + 0.9f;
    Object& gate = parent.addChild(finish ? "Finish" : "Gate", course.centre.at(distance),
                                   lookRotation(course.centre.direction(distance)));
    // With its centre at 4 m, the 16 m box spans from 4 m under the road to 12 m over it.
    gate.add<BoxCollider>(Vec3{2 * (half + kLeeway), 16, 1}, Vec3{0, 4, 0}).setTrigger(true);
    Object& sign = gate.addChild("Sign");
    hide(sign);
    addSign(sign, half, finish);
    next.signs.emplace_back(sign);
    if (finish) return gate;
    static const MaterialPtr canvas = makeMaterial({.emission = rgb(0x1c241c)});
    gate.add<MeshRenderer>(archMesh(half), canvas);
    return gate;
}

}  // namespace

void addGates(Object& parent, const RaceCourse& course) {
    auto& next = parent.add<NextGateSign>();
    for (const float distance : course.gates)
        addLine(parent, course, distance, next, false).add<Gate>().FIND = clip(Sound::gate);
    // Added after the gates, so that its sign waits until none of them is left.
    addLine(parent, course, course.finish, next, true).add<RaceFinish>().FIND = clip(Sound::finish);
}

}  // namespace tamrin
