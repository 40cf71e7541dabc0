/*
 * Reads the laid-out nodes to list the visible controls and texts and to report layout faults as
 * lines of text. The checks rest on drawing order: a later node lies above an earlier one. Nodes
 * covered by a touch-blocking image are dropped first, then each remaining node is checked by
 * itself and against those after it, so a pair is compared once.
 */
#include "platform/ui/inspection.h"

#include <span>

#include "platform/device/device.h"
#include "platform/ui/immediate.h"
#include "platform/ui/markers.h"
#include "platform/ui/ui.h"

namespace tamrin::ui {
namespace {

constexpr float kSmallestControl = 44;  // canvas units
constexpr float kSlack = 1;             // pixels

// Both directions must share more than the slack, so neighbours that touch or share one pixel of
// edge do not count.
bool overlap(Area a, Area b) {
    const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return common.x > kSlack && common.y > kSlack;
}

// The inner area is shrunk by the slack on each side, so rounding that pushes it out by a fraction
// of a pixel is forgiven.
bool holds(Area outer, Area inner) {
    return outer.contains(inner.min + kSlack) && outer.contains(inner.max - kSlack);
}

/// The nodes that no later image which blocks touches covers whole.
std::vector<Node> uncovered(const std::vector<Node>& all) {
    std::vector<Node> nodes;
    for (const Node& node : all) {
        // Erasing comes before the node itself is added, so a blocker removes what was drawn
        // before it but not itself or its later children.
        if (node.image && node.image->blocksTouches)
            std::erase_if(nodes, [&](const Node& below) {
                return holds(node.placement.bounds(), below.placement.bounds());
            });
        nodes.push_back(node);
    }
    return nodes;
}

// The area the letters fill, in pixels, which is tighter than the text's rectangle. At a layout
// size of 50, 7 units come off the top and the bottom, so closely stacked lines are not reported
// as overlapping.
Area inkOf(const Node& node) {
    const TextLayout& layout = layoutOf(*node.text, node.placement.size);
    const Vec2 leading{0, layout.size * 0.14f};  // between the em and the capitals
    return node.placement.bounds({layout.low + leading, layout.high - leading});
}

bool hasWords(const Node& node) {
    return node.text && !node.text->text.empty() && node.text->typeface != Typeface::Icons;
}

// Overflow and the screen's edge are checked for icons too, but overlaps only between two texts
// with words, so an icon may lie on a label.
void checkText(const Node& node, std::span<const Node> above, std::vector<std::string>& problems) {
    const std::string what = "the text \"" + node.text->text + "\" at " + node.object->path();
    if (layoutOf(*node.text, node.placement.size).overflows)
        problems.push_back(what + " overflows");
    if (!holds({Vec2{0}, device::screenSize()}, inkOf(node)))
        problems.push_back(what + " is off the screen");
    for (const Node& other : above)
        if (hasWords(node) && hasWords(other) && overlap(inkOf(node), inkOf(other)))
            problems.push_back(what + " overlaps \"" + other.text->text + "\"");
}

void checkControl(const Node& node, std::span<const Node> above,
                  std::vector<std::string>& problems) {
    const std::string what = "the control " + node.object->name;
    const Area area = node.placement.bounds();
    if (!holds({Vec2{0}, device::screenSize()}, area))
        problems.push_back(what + " is off the screen");
    // The size is in canvas units, so the limit does not vary with the resolution. An object's own
    // scale is held in the axes and is not counted here.
    if (std::min(node.placement.size.x, node.placement.size.y) < kSmallestControl)
        problems.push_back(what + " is too small");
    // Other kinds of control fail the cast and are not asked for an onClick.
    if (const auto* button = dynamic_cast<Button*>(node.control); button && !button->onClick)
        problems.push_back(what + " does nothing");
    // One that lies wholly on another, like a lock on a tile, is there on purpose.
    for (const Node& other : above)
        if (other.control && overlap(area, other.placement.bounds()) &&
            !holds(area, other.placement.bounds()) && !holds(other.placement.bounds(), area))
            problems.push_back(what + " overlaps " + other.object->name);
}

std::vector<std::string> problemsOf(const std::vector<Node>& all, bool onScreen) {
    const std::vector<Node> nodes = uncovered(all);
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::span<const Node> above = std::span{nodes}.subspan(i + 1);
        // An empty span switches off the overlap check for texts when a part is inspected by
        // itself. Controls are still compared with each other.
        if (nodes[i].text && !nodes[i].text->text.empty())
            checkText(nodes[i], above.first(onScreen ? above.size() : 0), problems);
        if (nodes[i].control) checkControl(nodes[i], above, problems);
    }
    return problems;
}

}  // namespace

// Covered controls are listed too, since uncovered() is not applied here.
std::vector<VisibleControl> visibleControls() {
    std::vector<VisibleControl> controls;
    for (const Node& node : shownNodes())
        if (node.control) controls.push_back({node.control, node.placement.bounds()});
    return controls;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const WaypointMarker* marker : shownMarkers())
        if (!marker->label.empty()) texts.push_back(marker->label);
    // Icon names are left out, as they are not words on the screen, and so are fully transparent
    // texts.
    for (const Node& node : shownNodes())
        if (hasWords(node) && node.placement.alpha > 0) texts.push_back(node.text->text);
    std::ranges::move(immediateTexts(), std::back_inserter(texts));
    return texts;
}

std::vector<std::string> layoutProblems() { return problemsOf(shownNodes(), true); }

// Works on the nodes at rest, so a press or a dimmed control does not change the outcome.
std::vector<std::string> layoutProblems(Object& root) {
    return problemsOf(nodesUnder(root), false);
}

}  // namespace tamrin::ui
