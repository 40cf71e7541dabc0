/*
 * Builds the small displays that the play screens share and returns references to the parts that
 * change, so that the caller can wire them to its rules. A builder takes a parent and mostly works
 * by cutting a slot into pieces, so the order of the cuts sets the layout. The positions at the
 * top of the HUD depend on one another: readouts end at y 72, the combo line runs from 82 to 142
 * and prompts start at 148. Moving one means checking the others.
 */
#include "content/screens/play/pieces.h"

#include "content/art/kit/painter.h"
#include "content/screens/play/play_screens.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "play/level_setup.h"

namespace tamrin {

using namespace kit;

Readout readout(Object& hud, TopPlace place, std::string iconName) {
    // As a pair, the displays are 200 wide and centred on -155 and 53, so they cover -255 to -55
    // and -47 to 153, with a gap of 8. The pair sits left of the middle to keep clear of the
    // buttons at the right.
    const float centre = place == TopPlace::Alone ? 0 : place == TopPlace::Left ? -155 : 53;
    const Slot slot = at(kTop, {place == TopPlace::Alone ? 220 : 200, 56}, {centre, 16});
    Image& glass = plate(hud, slot, kGlass.withAlpha(0.8f), 28);
    glass.edge = kWhite.withAlpha(0.2f);
    Slot rest = Slot{}.inset(8);
    Image& disc = badge(glass.object(), rest.cutLeft(40, 6), std::move(iconName), kWhite);
    rest.cutRight(8, 0);
    return {glass.object(), disc, label(glass.object(), rest, {}, kFigure.sized(28))};
}

Readout comboLine(Object& hud) {
    Object& line = box(hud, at(kTop, {360, 60}, {60, 82}), "combo");
    Slot rest;
    // The cut piece is as tall as the line, 60, so a 40 by 40 square is centred in it to keep the
    // badge round.
    Image& crash = badge(line, rest.cutLeft(40, 12).at(kCentre, {40, 40}), "whatshot", kWhite);
    return {line, crash, label(line, rest, "0", kFigure.left().in(kAccent))};
}

Object& prompt(Object& hud, std::string iconName, Words words, Color color, int line) {
    Image& pill =
        plate(hud, at(kTop, {400, 52}, {0, 148 + 58.f * line}), kPanel.withAlpha(0.8f), 26);
    pill.edge = color;
    Slot rest = Slot{}.inset(18, 6);
    icon(pill.object(), rest.cutLeft(32, 8), std::move(iconName), color);
    caption(pill.object(), rest, std::move(words), kHudText.sized(25));
    hide(pill.object());
    return pill.object();
}

void addKeyLine(Object& parent, Slot slot) {
    if (device::hasTouchScreen()) return;
    struct Hint {
        Words key;
        Words use;
    };
    const bool drag = sceneIndex() == kDragScene;
    // The order fills a grid of two rows by three columns. The wide keys, WASD and SPACE or SHIFT,
    // are at positions 0 and 3 so that both fall in the first column, where the caps are 62 wide
    // and not 36.
    const Hint hints[] = {
        {{"WASD", "WASD"}, {"drive", "езда"}},
        {{"C", "C"}, {"camera", "камера"}},
        {{"L", "L"}, {"lights", "фары"}},
        drag ? Hint{{"SHIFT", "SHIFT"}, {"nitro", "нитро"}}
             : Hint{{"SPACE", "Пробел"}, {"handbrake", "ручник"}},
        drag ? Hint{{"E Q", "E Q"}, {"gears", "передачи"}} : Hint{{"H", "H"}, {"horn", "сигнал"}},
        {{"ESC", "ESC"}, {"pause", "пауза"}}};
    constexpr float kColumnEdges[] = {0, 0.41f, 0.73f, 1};
    const Slot grid = slot.at(kCentre, {372, 58});
    for (int i = 0; const Hint& hint : hints) {
        const int column = i % 3;
        // `i` moves on here, after the column was taken from it. Hint 4, for example, gives column
        // 1 and then row 1.
        Slot cell =
            grid.row(i++ / 3, 2, 6).share({kColumnEdges[column], 0}, {kColumnEdges[column + 1], 1});
        Image& cap =
            plate(parent, cell.cutLeft(column == 0 ? 62 : 36, 7), kWhite.withAlpha(0.1f), 6);
        cap.edge = kWhite.withAlpha(0.25f);
        caption(cap.object(), Slot{}.inset(3), hint.key, kHeading.sized(15));
        caption(parent, cell, hint.use, kNote.sized(16).left());
    }
}

void addLimitRows(Object& parent, Slot slot, Mode mode) {
    const Words medals[] = {{"Gold", "Золото"}, {"Silver", "Серебро"}, {"Bronze", "Бронза"}};
    const Words unit = mode == Mode::Drift ? Words{"pts", "очк."} : Words{"s", "с"};
    for (int i = 0; i < 3; ++i) {
        Object& row = plate(parent, slot.row(i, 3, 6), kWell, 12).object();
        // Cuts from the right go inwards: first the unit, which needs 44 for points but 18 for
        // seconds, then 100 for the limit. The name of the medal gets what remains.
        Slot rest = Slot{}.inset(14, 3);
        icon(row, rest.cutLeft(30, 12), "emoji_events", kMedals[i]);
        caption(row, rest.cutRight(mode == Mode::Drift ? 44 : 18, 6), unit, kNote.left());
        Text& limit = label(row, rest.cutRight(100), {}, kHeading.sized(27).right().in(kMedals[i]));
        // The name carries the place, 1 for gold to 3 for bronze. It is set before LimitTable is
        // added, so the component never sits on an object without it.
        limit.object().name = std::to_string(i + 1);
        limit.object().add<LimitTable>(mode);
        caption(row, rest, medals[i], kLabel.left());
    }
}

SpriteRenderer& addFlash(std::string name) {
    // Painted on the first call and shared by later flashes. It is white, so the colour of the
    // sprite alone tints it. The glow is clear up to 0.45 of the radius of 44, about 20 from the
    // centre, and reaches full strength just before the corners, which are about 45 away.
    static const TexturePtr edges = paintTexture(
        64, 64,
        [](Painter& p) {
            p.fill(Brush::radial(
                {32, 32}, 44,
                {{0.45f, kWhite.withAlpha(0)}, {0.7f, kWhite.withAlpha(0.4f)}, {1, kWhite}}));
        },
        Wrap::Clamp);
    auto& flash = Object::create(std::move(name)).add<SpriteRenderer>();
    flash.texture = edges;
    flash.facing = SpriteRenderer::Facing::WholeScreen;
    flash.color = kClear;
    return flash;
}

}  // namespace tamrin
