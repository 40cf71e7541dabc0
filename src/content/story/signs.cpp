// Hoardings and arches.

#include <map>

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "content/story/models.h"
#include "data/words.h"
#include "platform/render/mesh_renderer.h"

namespace tamrin::story {
namespace {

// The poster painters draw in these coordinates, and the sheet on the hoarding takes its
// proportions from them, so a new size needs new drawings.
const Vec2 kPosterPixels{384, 256};

// Later shapes cover earlier ones, so this runs from back to front. The portrait is centred on x =
// 95, and the words keep to the right half: 196 wide around 276 ends at 374 of 384.
void paintCandidate(Painter& painter, bool russian) {
    const Color skin = rgb(0xf0b08c), dark = rgb(0x2a2024), gold = rgb(0xffd84a);
    painter.fill(Brush::radial({95, 110}, 300, rgb(0xf0483c), rgb(0x8c1218)));
    painter.ellipse({95, 262}, {98, 82}, rgb(0x1e2740));
    painter.polygon({{66, 180}, {124, 180}, {95, 256}}, kWhite);
    painter.polygon({{87, 190}, {103, 190}, {99, 256}, {91, 256}}, gold);
    // Drawn before the face, which hides their inner halves: the left ear spans 23 to 49 and the
    // face begins at about 40.
    for (const float x : {36.f, 154.f}) painter.circle({x, 112}, 13, skin.shaded(0.9f));
    painter.ellipse({95, 105}, {55, 62}, skin).ellipse({95, 142}, {63, 50}, skin);
    // Mirrors one eye and brow about x = 95. The brows' inner ends lie lower, at 92 against 84,
    // which makes the frown.
    for (const float side : {-1.f, 1.f}) {
        painter.circle({95 + side * 22, 102}, 5, dark);
        painter.line({95 + side * 10, 92}, {95 + side * 36, 84}, dark, 7, LineEnd::Round);
    }
    painter.ellipse({95, 122}, {15, 11}, skin.shaded(0.85f));
    painter.fill(Path{}.moveTo({62, 146}).quadTo({95, 186}, {128, 146}).close(), kWhite);
    painter.rect({102, 146}, {10, 12}, gold);

    const Lettering big{.size = 52, .face = Typeface::Condensed, .maxWidth = 196};
    const Lettering small{.size = 28, .maxWidth = 186};
    painter.text(russian ? "ГОЛОСУЙ!" : "VOTE", {276, 50}, small, kWhite);
    painter.text(russian ? "КАБАНОВ" : "KABANOV", {276, 108}, big, gold);
    painter.text(russian ? "Всё уже" : "It's all been", {282, 174}, small, kWhite);
    painter.text(russian ? "решено" : "arranged", {282, 208}, small, kWhite);
}

void paintGolfClub(Painter& painter, bool russian) {
    painter.fill(Brush::linear({0, 0}, {0, 160}, rgb(0x2f86d8), rgb(0xbfe4ff)));
    painter.ellipse({110, 230}, {260, 95}, rgb(0x58b84a)).ellipse({330, 165}, {22, 7}, kBlack);
    painter.line({330, 165}, {330, 88}, kWhite, 5);
    painter.polygon({{332, 86}, {374, 102}, {332, 118}}, rgb(0xe0342c));
    const Lettering big{.size = 52, .face = Typeface::Condensed, .maxWidth = 290};
    painter.text(russian ? "ЖМЫХОВ" : "ZHMYKHOV", {160, 46}, big, kWhite);
    painter.text(russian ? "ГОЛЬФ-КЛУБ" : "GOLF CLUB", {160, 100}, big, rgb(0x12305a));
    // Painted after the hill to cover its lower part; 190 + 66 reaches the bottom edge exactly.
    painter.rect({0, 190}, {384, 66}, rgb(0xe0342c));
    painter.text(russian ? "ПРОХОДА НЕТ" : "KEEP OUT", {192, 221}, {.size = 44}, kWhite);
}

struct BannerLook {
    Color colour;
    // A null figure makes paintBanner draw the icon.
    const char* figure;  ///< km/h; null for an icon
    char32_t icon = 0;
};

/// By Banner.
constexpr BannerLook kBanners[] = {
    {rgb(0x1f7fe0), "90+"},           {rgb(0xd8302a), "110+"},
    {rgb(0xd8468a), nullptr, 0xe412}, {rgb(0x2a9d55), nullptr, 0xe8f4},
    {rgb(0xf07a1c), nullptr, 0xe905}, {rgb(0x7a4fd0), nullptr, 0xe153}};

// Laid out for the 256 by 128 texture that addArch asks for, with its centre at {128, 64}.
void paintBanner(Painter& painter, const BannerLook& look) {
    painter.fill(look.colour);
    painter.stroke(Path::rect({8, 8}, {240, 112}, 14), kWhite, 6);
    if (look.figure) painter.text(look.figure, {128, 64}, {.size = 88, .maxWidth = 210}, kWhite);
    else painter.icon(look.icon, {128, 64}, 96, kWhite);
}

const MaterialPtr& plain() {
    static const MaterialPtr material = makeMaterial();
    return material;
}

// Puts the same panel on the front and the back, each moved outwards by halfDepth. That must be
// more than half the depth of what lies between, or the picture sinks into it.
void addBothFaces(MeshBuilder& mesh, Vec3 centre, Vec2 size, float halfDepth) {
    for (const Vec3 normal : {kForward, -kForward})
        mesh.panel(centre + normal * halfDepth, size, normal);
}

}  // namespace

const SceneryModel& hoardingModel(Poster poster) {
    // The words are part of the texture, so each language needs its own model. After a change of
    // language the next call builds or finds the other one.
    static std::map<std::pair<Poster, bool>, SceneryModel> models;
    const bool russian = shared.MENU_MANAGER.LANGUNAGE == kRussian;
    SceneryModel& model = models[{poster, russian}];
    if (!model.parts.empty()) return model;

    const Vec2 sheet{kHoardingSize.x, kHoardingSize.x * kPosterPixels.y / kPosterPixels.x};
    // The sheet is 2.8 by about 1.87 and hangs from the top at 2.7, so its lower edge is at about
    // 0.83. The frame reaches 0.05 lower, where the legs, 0.8 high, run into it.
    const Vec3 middle = kUp * (kHoardingSize.y - sheet.y / 2);
    MeshBuilder frame, picture;
    frame.color(rgb(0xaab2bc)).box(middle, {sheet + 0.1f, 0.08f});
    for (const float x : {-1.f, 1.f}) {
        frame.color(rgb(0x8a5a2b)).box({x, 0.4f, 0}, {0.12f, 0.8f, 0.07f});
        frame.box({x, 0.04f, 0}, {0.14f, 0.12f, 0.9f});
    }
    // 0.055 is a little more than the frame's half depth of 0.04, so the picture lies in front of
    // the board.
    addBothFaces(picture, middle, sheet, 0.055f);
    const TexturePtr texture = paintTexture(
        int(kPosterPixels.x), int(kPosterPixels.y),
        [poster, russian](Painter& painter) {
            (poster == Poster::Candidate ? paintCandidate : paintGolfClub)(painter, russian);
        },
        Wrap::Clamp);
    model.parts = {
        {frame.share(), plain()},
        {picture.share(), makeMaterial({.mainTexture = texture, .nightTexture = texture})}};
    model.size = kHoardingSize;
    // One box from the ground to the top, so the gap between the legs is solid as well.
    model.colliders = {{kUp * kHoardingSize.y / 2.f, kHoardingSize}};
    return model;
}

void addArch(Object& object, Banner banner, float width) {
    constexpr float kTube = 0.32f, kCorner = 1.6f, kStripe = 1.1f;
    // Only the sign is kept, one per banner: it has no words to translate and does not depend on
    // the width. The tube is built anew on each call.
    static std::map<Banner, MaterialPtr> signs;
    const BannerLook look = kBanners[static_cast<int>(banner)];
    MaterialPtr& sign = signs[banner];
    if (!sign) {
        const auto paint = [look](Painter& painter) { paintBanner(painter, look); };
        sign =
            makeMaterial({.mainTexture = paintTexture(256, 128, paint, Wrap::Clamp), .lit = false});
    }

    // An inflatable tube in stripes, sunk a little for ground that slopes.
    const float x = width / 2, top = kArchHeight;
    // Half of the arch, from the foot to the middle of the top. The width must be above 3.2, twice
    // kCorner, or the third point would pass the middle.
    const Vec3 corners[] = {
        {x, -1.5f, 0}, {x, top - kCorner, 0}, {x - kCorner, top, 0}, {0, top, 0}};
    MeshBuilder tube, board;
    // Runs on across the corners, so that the colours keep alternating from one span to the next.
    int stripe = 0;
    for (std::size_t i = 1; i < std::size(corners); ++i) {
        const Vec3 from = corners[i - 1], span = corners[i] - from;
        // Rounds up to whole stripes, at least one and none longer than kStripe: the leg of 6.9
        // gives 6 + 1 = 7 stripes of about 0.99.
        const int count = int(glm::length(span) / kStripe) + 1;
        for (int n = 0; n < count; ++n)
            tube.color(stripe++ % 2 ? kWhite : look.colour)
                .cylinder(from + span * (float(n) / count), from + span * (float(n + 1) / count),
                          kTube, 6, Ends::Open);
        // Slightly wider than the tube, to cover the joint between open cylinders that meet at an
        // angle.
        tube.color(look.colour).sphere(corners[i], kTube * 1.15f, 6, 4);
    }
    // mirrorX supplies the other half, which is why the corners stop at x = 0.
    object.add<MeshRenderer>(tube.mirrorX().share(), plain());
    // 3.8 by 1.9 keeps the texture's ratio of 2 to 1. The offset of 0.4 clears both the tube
    // (0.32) and the ball at the middle (0.368).
    addBothFaces(board, kUp * top, {3.8f, 1.9f}, kTube + 0.08f);
    object.add<MeshRenderer>(board.share(), sign);
}

}  // namespace tamrin::story
