/*
 * Lays out the main menu by cutting one Slot: mode cards along the bottom, then a left column with
 * the logo, maps and start button, then the top bar and side buttons in what remains. The helpers
 * take their slot by value, so each cuts a copy and the split between them is decided in
 * addMainWindow alone. Objects that have to be reached later are stored in fields of menu, and one
 * of them, REKLAMA, must be set before the advert helpers run, as they build inside it.
 */
#include "content/art/menu/emblems.h"
#include "content/art/menu/pictures.h"
#include "content/screens/menu/menu_screens.h"
#include "missions/books.h"
#include "services/social.h"

namespace tamrin {
namespace {

using namespace kit;

constexpr float kRoundButton = 62;

void addMapTiles(Object& window, Slot slot, MENU_MANAGER& menu) {
    std::array<Text*, 3> storyTexts{};
    // The map number serves as row, as index into both arrays and, plus one, as the end of the
    // handler's name: map 0 calls _SELECT_MAP1. The constants therefore have to run from 0 to 2.
    for (int map = kSummerMap; map <= kWinterMap; ++map) {
        const std::string name = "_SELECT_MAP" + std::to_string(map + 1);
        Object& tile =
            blankButton(window, slot.row(map, 3, 10), handlerOf(menu, name.c_str()), Tone::Glass)
                .object();
        menu.mapTiles[map] = tile.get<Image>();
        addCardPicture(tile, mapPicture(map), kLandscapeAspect, 4);
        Slot foot = Slot{}.inset(16, 9).cutBottom(30);
        // The count is cut off the right before the name is placed, so the two cannot overlap. Its
        // text starts blank, and its address is kept for the component set up after the loop.
        storyTexts[map] = &label(tile, foot.cutRight(125, 4), {}, kHudText.sized(18).right());
        caption(tile, foot, mapName(map), kHudText.sized(26).left());
        showWhile(badge(tile, at(kTopRight, {36, 36}, {11, 11}), "check").object(),
                  [map] { return keys::MAP.get() == map; });
    }
    // The counts are written when their holder is shown, and must follow the language button.
    Object& holder = box(window, {}, "story progress");
    auto& story = holder.add<CHECK_MISSIONS>();
    story.MAP1_TXT = storyTexts[kSummerMap];
    story.MAP2_TXT = storyTexts[kSecondMap];
    story.MAP3_TXT = storyTexts[kWinterMap];
    // True while the language is the same as at the last call. After a change it is false once,
    // which hides the holder, and true on the next call, which shows it again and has the counts
    // rewritten. With seen at -1 and language 1 the calls give false, true, true; a switch to 0
    // gives false, then true.
    showWhile(holder, [seen = -1]() mutable {
        const int language = shared.MENU_MANAGER.LANGUNAGE;
        return std::exchange(seen, language) == language;
    });
}

Object& addCard(Object& window, Slot slot, Action action, TexturePtr picture, Words name) {
    Object& card = blankButton(window, slot, std::move(action), Tone::Glass).object();
    card.get<Image>()->shadowReach = 14;
    addCardPicture(card, std::move(picture), kModePictureAspect, 2);
    caption(card, Slot{}.inset(8, 7).cutBottom(30), std::move(name), kHudText.sized(24));
    return card;
}

// A button of its own laid over a mode's card, with its own action. The glass is thinned to 0.6 so
// the card shows through, and the lock sits 14 above the middle, away from the name along the
// bottom.
Object& addLockMark(Object& window, Slot slot, Action action) {
    Object& mark = blankButton(window, slot, std::move(action), Tone::Glass).object();
    mark.get<Image>()->color = kGlass.withAlpha(0.6f);
    icon(mark, at(kCentre, {46, 46}, {0, 14}), "lock");
    return mark;
}

void addModeCards(Object& window, Slot slot, MENU_MANAGER& menu) {
    // A mode's enum value is its column. The garage card takes column 5, so no ladder's mode may
    // have that value.
    const auto place = [&](Mode mode) { return slot.column(static_cast<int>(mode), 6, 12); };
    for (const Ladder& ladder : kLadders)
        addCard(window, place(ladder.mode),
                handlerOf(menu, kModeHandlers[static_cast<int>(ladder.mode)].open),
                modePicture(ladder.mode), lookOf(ladder.mode).name);
    // The marks take the same places as their cards and come after the loop, so that they lie over
    // them.
    menu.ZAMOK_DRIFT =
        addLockMark(window, place(Mode::Drift), handlerOf(menu, "_SHOW_CLOSED_DRIFT"));
    menu.ZAMOK_DRAG = addLockMark(window, place(Mode::Drag), handlerOf(menu, "_SHOW_CLOSED_DRAG"));
    addCard(window, slot.column(5, 6, 12), handlerOf(menu, "_OPEN_COLOR_MENU"), garagePicture(),
            {"Garage", "Гараж"});
}

void addProgress(Object& window, Slot slot, MENU_MANAGER& menu) {
    Object& pill = iconButton(window, slot, handlerOf(menu, "OPEN_CLOSED_WINDOW"), {}).object();
    Slot rest = Slot{}.inset(16, 8);
    icon(pill, rest.cutLeft(34, 10), "emoji_events", kAccent);
    // The bar is cut off the bottom before the words are placed, so number and caption share the
    // room above it. moved() shifts just the piece that is drawn and leaves the remaining slot as
    // it was.
    bar(pill, rest.cutBottom(11, 2).moved({-4, 3})).fill = keys::PROGRESS.get() / 100;
    menu.PROGRESS_TEXT =
        label(pill, rest.cutRight(78, 2).moved({-4, 0}), {}, kHeading.sized(21).right());
    caption(pill, rest.moved({-3, 0}), {"Progress", "Прогресс"}, kNote.sized(18).left().in(kInk));
}

void addTopBar(Object& window, Slot slot, MENU_MANAGER& menu) {
    // Cuts from the right through a reference to slot, so the first button made is the outermost.
    // The five pieces take 186 + 176 + 236 and four gaps of 12, 646 in all; on the narrowest
    // canvas, 1120, the bar has 1120 - 48 - 374 = 698.
    const auto next = [&](float width) { return slot.cutRight(width, 12); };
    iconButton(window, next(kRoundButton), handlerOf(menu, "QUIT_MENU"), "power_settings_new");
    iconButton(window, next(kRoundButton), handlerOf(menu, "OPTIONS_MENU"), "settings");
    // The More panel has the advert buttons, so their adverts are fetched as it opens.
    const auto openMore = [&menu] {
        // The handlers are looked up by name and run in this order at each press, the opening
        // first.
        for (const char* name : {"_OPEN_MORE", "RequestInterstitial", "RequestRewardBasedVideo"})
            menu.handler(name)();
    };
    iconButton(window, next(kRoundButton), {"_OPEN_MORE", openMore}, "apps");
    addLanguageButton(window, next(176), menu, Tone::Glass);
    addProgress(window, next(236), menu);
}

void addSideButtons(Object& window, Slot slot, MENU_MANAGER& menu) {
    // Each call takes the next place down, so the order of calls is the order on screen.
    const auto next = [&] { return slot.cutTop(kRoundButton, 12); };
    auto& services = window.add<ADS_FREE>();
    Object& awards =
        iconButton(window, next(), ACTION(services, ACHIV_MENU), "military_tech").object();
    picture(awards, at(kBottomRight, {20, 20}), signedInDot()).object().add<check_status>();
    iconButton(window, next(), handlerOf(menu, "VK_MENU"), "share");
    iconButton(window, next(), handlerOf(menu, "RATE_MENU"), "star");
    // This button belongs to the REKLAMA box but takes its place in the same column, so hiding
    // that box leaves a space at the end and moves nothing else.
    menu.REK = iconButton(*menu.REKLAMA, next(), handlerOf(menu, "___OPEN_REK"), "redeem").object();
}

void addHouseBanner(Slot slot, MENU_MANAGER& menu) {
    Object& banner =
        blankButton(*menu.REKLAMA, slot, handlerOf(menu, "_OPEN_ADS_MENU"), Tone::Glass).object();
    Slot rest = Slot{}.inset(9);
    badge(banner, rest.cutLeft(40, 10), "new_releases", rgb(0x3d8bf2));
    caption(banner, rest.cutTop(22, 0), {"Tamrin 2", "Тамрин 2"}, kHeading.sized(20).left());
    caption(banner, rest, {"The new edition", "Новое издание"}, kNote.sized(16).left().in(kInk));
    menu.ADS_BANNER = banner;
}

}  // namespace

void addMainWindow(Object& canvas, MENU_MANAGER& menu) {
    Object& window = box(canvas, {}, "MAIN_MENU_WIN");
    menu.MAIN_MENU_WIN = window;
    // The two shades are added before everything else so that they lie behind it; each fades out
    // to nothing, one to the right and one away from the top edge.
    Image& shade = plate(window, Slot{}.cutLeft(520), rgb(0x070a12, 0.72f), 0);
    shade.endTint = kWhite.withAlpha(0);
    shade.tintsRight = true;
    plate(window, Slot{}.cutTop(130), rgb(0x070a12, 0.7f), 0).endTint = kWhite.withAlpha(0);
    menu.REKLAMA = box(window, {}, "REKLAMA");

    Slot rest = Slot{}.inset(24, 22);
    // The cards are cut first and so span the full width. Cutting the column next, before the top
    // bar, lets the logo reach the top and keeps the bar to its right.
    addModeCards(window, rest.cutBottom(116, 16), menu);
    Slot column = rest.cutLeft(360);
    addLogo(window, column.cutTop(360 / kLogoAspect, 10));
    Button& start = button(window, column.cutBottom(76, 12),
                           {handlerOf(menu, "START_FREE_RIDE"),
                            {"FREE RIDE", "СВОБОДНАЯ ЕЗДА"},
                            Tone::Main,
                            "play_arrow"});
    // Picks the last Text under the button, so it relies on button() making at least one and
    // adding the words last.
    Text& startWords = *start.object().allBelow<Text>().back();
    startWords.typeface = Typeface::BlackItalic;
    startWords.size = 32;
    // The maps take whatever height the logo and the start button have left in the column.
    addMapTiles(window, column, menu);

    addTopBar(window, rest.cutTop(kRoundButton, 12), menu);
    // The banner is placed and not cut, so the side buttons still get the full height. On a canvas
    // 720 high that is 470 units; the four buttons end 284 down and the banner starts at 412, so
    // they stay apart.
    addHouseBanner(rest.at(kBottomRight, {200, 58}), menu);
    addSideButtons(window, rest.cutRight(kRoundButton), menu);
}

}  // namespace tamrin
