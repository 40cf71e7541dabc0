/*
 * Paints many small pictures on one shared sheet and tells mesh builders where on it each one
 * lies. A table gives the size, number, painter and glow of a family, and the layout derived from
 * it serves both the painting and the lookup, so the two cannot disagree. The sheet is painted
 * twice, in colour for the day and at half size for the light given off at night. The materials
 * are built when first asked for and then shared.
 */
#include "content/art/scenery/pictures.h"

#include "content/art/scenery/brushwork.h"
#include "content/art/scenery/catalogue.h"

namespace tamrin::scenery {

namespace {

// Pixels of the day sheet. The layout breaks rows by the width alone, so the rows of new families
// have to fit into the height.
constexpr Vec2 kSheet{1024, 1536};

struct Family {
    Vec2 size{128, 128};  ///< pixels
    int count = 1;
    void (*paint)(Painter&, int) = nullptr;
    float glow = 0;  ///< how much of its own colour it gives off at night
};

// A family that names no painter goes to paintFitting, and one without a glow stays dark at night
// unless paintGlow treats it by name.
Family familyOf(Picture picture) {
    switch (picture) {
        case Picture::Poster: return {{256, 128}, kPosters, paintPoster, 0.45f};
        case Picture::Banner: return {{512, 64}, int(GantryBanner::Welcome) + 1, paintBanner, 0.5f};
        case Picture::NameBoard: return {{256, 48}, int(Name::Count), paintNameBoard, 0.75f};
        case Picture::Sponsor: return {{256, 48}, kSponsors, paintSponsor, 0.25f};
        case Picture::RoadSign:
            return {{128, 128}, int(RoadSignFace::Slippery) + 1, paintRoadSign, 0.25f};
        case Picture::FairyLights:
        case Picture::LampGlass: return {.glow = 1};
        case Picture::Clock:
        case Picture::FirstAid:
        case Picture::BookCover:
        case Picture::GlassDoor: return {.glow = 0.6f};
        case Picture::Chevron:
        case Picture::Pump: return {.glow = 0.35f};
        default: return {};
    }
}

/// The top left corner of every picture, by family. They are set out in rows, in order.
const std::vector<std::vector<Vec2>>& corners() {
    static const auto all = [] {
        std::vector<std::vector<Vec2>> result(static_cast<size_t>(Picture::Count));
        Vec2 next{0};
        for (size_t picture = 0; picture < result.size(); ++picture) {
            const Family family = familyOf(Picture(picture));
            for (int i = 0; i < family.count; ++i) {
                result[picture].push_back(next);
                next.x += family.size.x;
                // A row closes when x reaches 1024, and the next one starts lower by the height of
                // the picture that closed it. Rows therefore have to fill up exactly with pictures
                // of one height: the 28 name boards of 256 by 48 make seven rows, 336 pixels in
                // all.
                if (next.x >= kSheet.x) next = {0, next.y + family.size.y};
            }
        }
        return result;
    }();
    return all;
}

void paintPicture(Painter& p, Picture picture, int index) {
    if (const auto paint = familyOf(picture).paint) paint(p, index);
    else paintFitting(p, picture);
}

// The three windows are asked for by name because only parts of them light up, and their table
// entries have no glow. A picture that matches no branch keeps the black that the sheet was filled
// with.
void paintGlow(Painter& p, Picture picture, int index) {
    if (picture == Picture::CarvedWindow) {
        paintLitWindow(p, {34, 36}, {60, 70}, 2, 0);
    } else if (picture == Picture::ArchedWindow) {
        paintLitWindow(p, {24, 34}, {80, 82}, 2, 0);
    } else if (picture == Picture::PlainWindow) {
        paintLitWindow(p, {7, 7}, {114, 114}, 2, 0);
    } else if (const float glow = familyOf(picture).glow; glow > 0) {
        paintPicture(p, picture, index);
        // Black laid over the finished picture dims it: a poster with a glow of 0.45 gets black at
        // 0.55.
        p.fill(kBlack.withAlpha(1 - glow));
    }
}

TexturePtr pictureSheet(Pass pass) {
    const float scale = pass == Pass::Day ? 1 : 0.5f;
    return paintTexture(int(kSheet.x * scale), int(kSheet.y * scale), [=](Painter& p) {
        if (pass == Pass::Glow) p.fill(kBlack);
        for (size_t picture = 0; picture < corners().size(); ++picture) {
            const Family family = familyOf(Picture(picture));
            for (int i = 0; i < family.count; ++i) {
                const auto scope = p.scope();
                // The painter keeps working in the units of the full-sized picture, so the same
                // code serves both passes although the glow sheet is only 512 by 768.
                p.window(corners()[picture][size_t(i)] * scale, family.size * scale, family.size);
                (pass == Pass::Day ? paintPicture : paintGlow)(p, Picture(picture), i);
            }
        }
    });
}

}  // namespace

UvRect pictureRect(Picture picture, int index) {
    // Stepping in from the edge keeps filtering from picking up the neighbours. For the lamp
    // glass, 48 of 128 pixels on either side leave just the 32 in the middle.
    const float margin = picture == Picture::LampGlass ? 48 : 1.5f;  // pixels
    const std::vector<Vec2>& family = corners()[size_t(picture)];
    const Vec2 corner = family[size_t(index) % family.size()];
    return {(corner + margin) / kSheet, (corner + familyOf(picture).size - margin) / kSheet};
}

MaterialPtr pictureMaterial() {
    static const MaterialPtr material = makeMaterial({.mainTexture = pictureSheet(Pass::Day),
                                                      .nightTexture = pictureSheet(Pass::Glow),
                                                      .blend = Blend::Cutout,
                                                      .doubleSided = true});
    return material;
}

MaterialPtr charredPictureMaterial() {
    static const MaterialPtr material = [] {
        // A copy, so that the shared material keeps its colour and its lights. Without the night
        // texture, burnt windows and signs stay dark.
        Material charred = *pictureMaterial();
        charred.color = rgb(0x342e2a);
        charred.nightTexture = {};
        return makeMaterial(charred);
    }();
    return material;
}

}  // namespace tamrin::scenery
