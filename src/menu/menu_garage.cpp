// Paint, rims and the preview car.

#include "data/garage.h"
#include "menu/menu_manager.h"
#include "menu/styles_select.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

// Metres. The livery window's own small car stands within the first; all else lies beyond it.
constexpr float kLiveryFarClip = 1.8f;
// Put back by _CLOSE_STLES; without that step the camera would go on drawing nothing beyond the
// livery window's short range.
constexpr float kGarageFarClip = 300;

// The callers set their keys first, so the flush at the end covers the choice just made.
void confirmColour(const ClipPtr& sound) {
    audio::playOneShot(sound);
    vibrate(200, 0);
    prefs::flush();
}

}  // namespace

void MENU_MANAGER::addGarageHandlers() {
    for (int paint = 0; paint < kPaintCount; ++paint)
        handlers_[kPaints[paint].handler] = [this, paint] {
            // The inner assignment gives the live copy and the saved key the same value in one
            // step.
            keys::COLOR.set(shared.MENU_MANAGER.CAR_COLOR = paint);
            // Livery 0 means plain paint. Without this showCar would keep choosing the livery, and
            // the new colour would not appear.
            keys::STYLE.set(shared.MENU_MANAGER.STYLES_ = 0);
            confirmColour(COLOR_SND);
        };
    for (int rim = 0; rim < kRimCount; ++rim)
        handlers_[kRims[rim].handler] = [this, rim] {
            keys::RIMS.set(RIMS_ = rim);
            confirmColour(COLOR_SND);
        };

    using enum Vignette;
    // Returns a step for a Move row, run after the row's windows have been swapped.
    const auto seeAsFarAs = [](float metres) {
        return [metres] { mainCamera()->farClip = metres; };
    };
    // clang-format off
    addMoves(Click::Heard, {
        {"_OPEN_COLOR_MENU", On, {&MAIN_MENU_WIN}, {&COLOR_MENU_CHOOSE}},
        {"_CLOSE_COLOR_MENU", Off, {&COLOR_MENU_CHOOSE}, {&MAIN_MENU_WIN}},
        {"_OPEN_STANDART_COLORS", Off, {&COLOR_MENU_CHOOSE}, {&STANDART_COLORS}},
        {"_CLOSE_STANDART_COLORS", On, {&STANDART_COLORS}, {&COLOR_MENU_CHOOSE}},
        {"_OPEN_RIMS_COLORS", Off, {&COLOR_MENU_CHOOSE}, {&RIMS_MENU}},
        {"_CLOSE_RIMS_COLORS", On, {&RIMS_MENU}, {&COLOR_MENU_CHOOSE}},
        {"_OPEN_STYLES", Off, {&COLOR_MENU_CHOOSE}, {&STYLE_MENU, &CAR_OBJ_STYLE}, seeAsFarAs(kLiveryFarClip)},
        {"_CLOSE_STLES", On, {&STYLE_MENU, &CAR_OBJ_STYLE}, {&COLOR_MENU_CHOOSE}, seeAsFarAs(kGarageFarClip)},
    });
    // clang-format on
}

// Runs on every refresh, so the handlers above need only store a choice. The body wears either a
// livery or a paint, never both.
void MENU_MANAGER::showCar() {
    UPDATE_RIMS_();
    if (shared.MENU_MANAGER.STYLES_ != 0) UPDATE_SKINS_();
    else UPDATE_COLORS_();
}

void MENU_MANAGER::UPDATE_COLORS_() {
    // A saved number that paintOf does not recognise leaves the body as it is.
    if (const auto paint = paintOf(shared.MENU_MANAGER.CAR_COLOR))
        paintBody(*CAR_OBJ, paints[*paint]);
}

void MENU_MANAGER::UPDATE_RIMS_() {
    // The saved number is used as an index, so it is checked first. The colour goes to the DISKI
    // material itself.
    if (RIMS_ >= 0 && RIMS_ < kRimCount) DISKI->color = kRims[RIMS_].color;
}

void MENU_MANAGER::UPDATE_SKINS_() {
    const int livery = shared.MENU_MANAGER.STYLES_;
    // Liveries count from 1 because 0 stands for plain paint: livery 1 is liveries[0].
    if (livery >= 1 && livery <= kLiveryCount) paintBody(*CAR_OBJ, liveries[livery - 1]);
}

}  // namespace tamrin
