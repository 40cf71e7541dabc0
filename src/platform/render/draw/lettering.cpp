/*
 * Turns a line of text into a white texture and remembers it by its text for the scene.
 * letteringOf() shapes and measures the text, and paintLine() writes the glyphs' coverage into the
 * alpha channel.
 */
#include "platform/render/draw/lettering.h"

#include <map>
#include <string>

#include "platform/core/service.h"
#include "platform/ui/fonts.h"

namespace tamrin::render {
namespace {

constexpr Typeface kTypeface = Typeface::Bold;
constexpr int kEm = 64;  ///< pixels
constexpr int kMargin = 8;
constexpr int kBaseline = 70;  ///< from the top, which puts the capitals in the middle
constexpr std::size_t kMostKept = 200;

struct Letterings {
    std::map<std::string, Lettering> byText;
};

Bitmap paintLine(const std::vector<ui::ShapedGlyph>& glyphs, int width, int height) {
    // White even where it is clear, so that filtering at the edges brings in no dark fringe.
    Bitmap line{width, height,
                std::vector<Rgba8>(static_cast<std::size_t>(width) * height, {255, 255, 255, 0})};
    float pen = kMargin;
    for (const ui::ShapedGlyph& glyph : glyphs) {
        const ui::GlyphBitmap ink = ui::rasteriseGlyph(kTypeface, glyph.index, kEm, 0);
        for (int i = 0; i < ink.width * ink.height; ++i) {
            const int x = static_cast<int>(pen) + ink.left + i % ink.width,
                      y = kBaseline - ink.top + i / ink.width;
            // Ink outside the picture is dropped. Where glyphs overlap, the stronger coverage
            // stays, so that neither cuts into the other.
            if (x >= 0 && x < width && y >= 0 && y < height)
                line.at(x, y).a = std::max(line.at(x, y).a, ink.coverage[i]);
        }
        pen += glyph.advance * kEm;
    }
    return line;
}

}  // namespace

const Lettering& letteringOf(const std::string& text) {
    auto& known = sceneLocal<Letterings>().byText;
    if (const auto found = known.find(text); found != known.end()) return found->second;
    // A full cache is emptied whole, which ends every reference handed out before.
    if (known.size() >= kMostKept) known.clear();

    const std::vector<ui::ShapedGlyph> glyphs = ui::shapeText(kTypeface, text);
    float ems = 0;
    for (const ui::ShapedGlyph& glyph : glyphs) ems += glyph.advance;
    // Text 3 ems wide gives 3 * 64 + 2 * 8 = 208 by 64 * 1.5 = 96 pixels.
    const int width = static_cast<int>(ems * kEm) + 2 * kMargin, height = kEm * kLetteringHeight;
    return known[text] = {
               makeTexture([=] { return paintLine(glyphs, width, height); }, Wrap::Clamp),
               static_cast<float>(width) / height};
}

}  // namespace tamrin::render
