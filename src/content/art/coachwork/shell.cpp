/*
 * Assembles a body in a fixed order. The parts add right halves to four builders, which are then
 * mirrored, and the number plates come after that because they are whole and centred. Last, the
 * paint is smoothed and given its texture coordinates.
 */
#include "content/art/coachwork/shell.h"

#include "content/art/coachwork/skin.h"
#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {
namespace {

void addPlates(MeshBuilder& trim, const BodyShape& shape, Finish finish) {
    constexpr Vec2 kSize(0.46f, 0.1f);
    const Vec3 front(0, shape.bumperY() - 0.012f, shape.nose + 0.112f);
    const Vec3 rear(0, lampPlaces(shape).tail.centre.y - 0.01f, shape.tail - 0.014f);
    for (const auto& [centre, end] : {std::pair{front, 1.0f}, {rear, -1.0f}}) {
        const Vec3 outward(0, 0, end);
        // The backing's front face lies 19 - 15 = 4 mm behind the plate, so the two don't flicker.
        usePlain(trim, kBlackPlastic).box(centre - outward * 0.019f, {kSize + 0.02f, 0.03f});
        useTrim(trim, finish == Finish::Fine ? TrimPatch::OwnPlate : TrimPatch::Plate)
            .panel(centre, kSize, outward);
    }
}

}  // namespace

Shell buildShell(const BodyShape& shape, Finish finish) {
    Shell shell;
    addLowerBody(shell, shape, finish);
    addGreenhouse(shell, shape, finish);
    addFittings(shell, shape, finish);
    for (MeshBuilder* part : {&shell.paint, &shell.glass, &shell.trim, &shell.lining})
        part->mirrorX();
    addPlates(shell.trim, shape, finish);
    shell.glass.smoothNormals();
    // Normals come before unwrapping, which copies vertices along the seams between views; both
    // copies then keep the same normal.
    const Mesh panels = shell.paint.smoothNormals(finish == Finish::Fine ? 33 : 42).build();
    shell.paint.append(unwrapped(panels, shape));
    return shell;
}

}  // namespace tamrin
