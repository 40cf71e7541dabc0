/*
 * Cuts a road link into straight pieces, shorter where it bends sideways or up and down, and gives
 * the position of any point on the surface they form.
 */
#include "content/maps/kit/carriageway.h"

namespace tamrin {

Carriageway::Carriageway(const MapPlan& plan, const RoadLink& roadLink)
    : link(roadLink), standard(standardOf(link.kind)), plan_(plan) {
    constexpr float kSag = 0.03f;  // how far a chord may stray from the curve
    for (float along = link.open.from; along < link.open.to - 1 || sections.empty();) {
        sections.push_back(along);
        const float rise =
            link.line.at(along + 9).y + link.line.at(along - 3).y - 2 * link.line.at(along + 3).y;
        const float bend = std::abs(link.line.curvatureAt(along + 3)) + 4 * std::abs(rise) / 36;
        // A chord of length s on a curvature k strays by s * s * k / 8, solved here for s: a bend
        // of 0.01 gives 4.9 m.
        along += clamp(std::sqrt(8 * kSag / (bend + 1e-6f)), 2, 7);
    }
    sections.push_back(std::max(link.open.to, link.open.from + 0.01f));
}

Vec3 Carriageway::onSection(float along, float offset) const {
    Vec3 point = plan_.ground(link.line.beside(along, offset));
    if (standard.paved) point.y += kPavingLift;
    if (link.onBridge(along)) point.y = std::max(point.y, link.line.at(along).y);
    return point;
}

Vec3 Carriageway::at(float along, float offset) const {
    const auto after = std::ranges::lower_bound(sections, along);
    // Between two sections a paved road is interpolated like its mesh, while an unpaved one
    // follows the ground itself.
    if (!standard.paved || after == sections.begin() || after == sections.end() || *after == along)
        return onSection(along, offset);
    return glm::mix(onSection(after[-1], offset), onSection(*after, offset),
                    (along - after[-1]) / (*after - after[-1]));
}

}  // namespace tamrin
