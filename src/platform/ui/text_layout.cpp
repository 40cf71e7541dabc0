/*
 * Sets a text in a box: shapes each paragraph once, breaks it into lines, and shrinks the em until
 * the lines fit or the least size is reached. Glyph advances stay in ems, so a new size needs new
 * line breaks but no new shaping. Each Line is a view into the paragraphs, which must therefore
 * outlive the lines. In the result y runs upwards, with the first line at the top.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/ui/fonts.h"

namespace tamrin::ui {
namespace {

constexpr float kLinePitch = 1.24f;   // ems
constexpr float kCapHeight = 0.711f;  // ems; capitals sit in the middle of their line
constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.5f;  // canvas units

using Paragraph = std::vector<ShapedGlyph>;

struct Line {
    std::span<const ShapedGlyph> glyphs;
    float width = 0;  // ems
};

std::vector<Paragraph> shapeParagraphs(std::string_view text, Typeface font) {
    std::vector<Paragraph> paragraphs;
    // With `<=`, an empty text gives one empty paragraph and a text ending in a newline gets an
    // empty last one, so there is always a line to measure.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        paragraphs.push_back(shapeText(font, text.substr(start, end - start)));
        start = end + 1;
    }
    return paragraphs;
}

Line trimmedLine(std::span<const ShapedGlyph> glyphs) {
    while (!glyphs.empty() && glyphs.front().blank) glyphs = glyphs.subspan(1);
    while (!glyphs.empty() && glyphs.back().blank) glyphs = glyphs.first(glyphs.size() - 1);
    Line line{glyphs};
    for (const ShapedGlyph& glyph : glyphs) line.width += glyph.advance;
    return line;
}

/// How many of the glyphs go on the next line. A word wider than the line is kept whole.
size_t lineLength(std::span<const ShapedGlyph> glyphs, float width) {
    size_t lastBreak = 0;
    float used = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        used += glyphs[i].advance;
        // Blanks may hang over the edge, as trimmedLine drops them. At width 5 with advances of 1,
        // "abc defg" overflows at the e and returns 4, just after the blank.
        if (!glyphs[i].blank && used > width && lastBreak > 0) return lastBreak;
        if (i > 0 && (glyphs[i].blank || glyphs[i].breaksAfter)) lastBreak = i + 1;
    }
    return glyphs.size();
}

std::vector<Line> breakLines(const std::vector<Paragraph>& paragraphs, const TextFrame& frame,
                             float size) {
    std::vector<Line> lines;
    for (std::span<const ShapedGlyph> rest : paragraphs) {
        // Runs once even for an empty paragraph, which keeps blank lines. Otherwise lineLength
        // takes at least one glyph, so the loop ends.
        do {
            const size_t length = lineLength(rest, frame.box.x / size);
            lines.push_back(trimmedLine(rest.first(length)));
            rest = rest.subspan(length);
        } while (!rest.empty());
    }
    return lines;
}

Vec2 extentOf(const std::vector<Line>& lines, float size) {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // The first line takes one em and each further one a pitch: three lines at size 20 are (1 +
    // 2.48) * 20 = 69.6 high.
    return Vec2(widest, 1 + kLinePitch * float(lines.size() - 1)) * size;
}

bool fits(Vec2 extent, Vec2 box) {
    return extent.x <= box.x + kTolerance && extent.y <= box.y + kTolerance;
}

}  // namespace

TextLayout layOutText(std::string_view text, TextFrame frame) {
    frame.box.x -= frame.indent;
    const std::vector<Paragraph> paragraphs = shapeParagraphs(text, frame.font);
    const float smallest = std::max(frame.minSize, 1.f);
    float size = frame.size;
    if (frame.font == Typeface::Icons) size = std::min({size, frame.box.x, frame.box.y});
    std::vector<Line> lines = breakLines(paragraphs, frame, size);
    while (size > smallest && !fits(extentOf(lines, size), frame.box)) {
        size = std::max(size * kShrinkStep, smallest);
        lines = breakLines(paragraphs, frame, size);
    }

    const Vec2 extent = extentOf(lines, size);
    TextLayout layout;
    layout.size = size;
    layout.low = Vec2{frame.indent, 0} + (frame.box - extent) * frame.align;
    layout.high = layout.low + extent;
    layout.lines = int(lines.size());
    // An empty text still has a line one em high, which must not count as overflow.
    layout.overflows = !text.empty() && !fits(extent, frame.box);

    // Centres the capitals: the baseline lies 0.8555 em below the line's top, which leaves 0.1445
    // em both above and below them.
    const float baselineDrop = frame.font == Typeface::Icons ? 1.f : (1 + kCapHeight) / 2;
    Vec2 pen(0, layout.high.y - baselineDrop * size);
    for (const Line& line : lines) {
        pen.x = frame.indent + (frame.box.x - line.width * size) * frame.align.x;
        for (const ShapedGlyph& glyph : line.glyphs) {
            if (!glyph.blank) layout.glyphs.push_back({glyph.index, pen});
            pen.x += glyph.advance * size;
        }
        pen.y -= kLinePitch * size;
    }
    return layout;
}

}  // namespace tamrin::ui
