/*
 * Builds the settings menu: a root window of five tiles, the page behind each tile, two further
 * pages for tilt and trim, and the dialogs that confirm a reset. Page does the layout. Its
 * constructor sizes the window for a stated number of rows, and each later call takes its share
 * from the top, so that number has to agree with the rows added. An option is known by its
 * handler's name, which finds the handler and also files the button in the controller's
 * optionButtons. Window roots, sliders and lamps go into the controller's fields.
 */
#include "content/art/car/charms.h"
#include "content/art/menu/emblems.h"
#include "content/screens/menu/menu_screens.h"
#include "menu/charm_choice.h"

namespace tamrin {
namespace {

using namespace kit;

// The default height; the sound page passes 76 and the graphics page 56 instead.
constexpr float kRowHeight = 64;
constexpr float kRowGap = 8;
constexpr float kChoicesWidth = 500;
// The share taken by what surrounds the rows. Page adds it once, whatever the number of rows.
constexpr float kPageChrome = 128;  // of a window's height

const Words kOff{"Off", "Выкл."}, kOn{"On", "Вкл."};
const Words kLow{"Low", "Низко"}, kMedium{"Medium", "Средне"}, kHigh{"High", "Высоко"};

struct Option {
    // An owned string, since many of the names are put together from a stem and an ending.
    std::string handler;
    Words words;
    std::string icon{};
};

/// The two values whose handlers end in _OFF and _ON.
std::vector<Option> offOn(const std::string& stem) {
    // The stem SET_STORY gives SET_STORY_OFF and SET_STORY_ON, and the controller must know both.
    return {{stem + "_OFF", kOff}, {stem + "_ON", kOn}};
}

// The endings are fixed as _LOW, _MED and _HIGH, so a setting whose handlers are named otherwise
// has to list its options itself, as the steering help does.
std::vector<Option> lowToHigh(const std::string& stem) {
    return {{stem + "_LOW", kLow}, {stem + "_MED", kMedium}, {stem + "_HIGH", kHigh}};
}

/// A settings window that is filled row by row, from the top.
class Page {
public:
    // Rows may be a fraction. The height counts a gap after each row but the last: 7 rows of 64
    // make 128 + 7 * 72 - 8 = 624. The window is made before rowHeight_ is set, so the sum must
    // use the parameter and not the field.
    Page(Object& canvas, MENU_MANAGER& menu, WindowHead head, const char* back, float rows,
         float rowHeight = kRowHeight)
        : menu_(menu),
          window_(page(canvas, std::move(head),
                       {1000, kPageChrome + rows * (rowHeight + kRowGap) - kRowGap},
                       handlerOf(menu, back))),
          rowHeight_(rowHeight) {}

    Object& root() const { return window_.root; }
    Object& body() const { return window_.body; }
    // Takes the next rows from the top, together with the gap below them. A block of 1.7 rows is
    // 1.7 * 72 - 8 = 114.4 high and moves the next one down by 122.4, so blocks of any size add up
    // to the height the constructor reckoned with.
    Slot take(float rows = 1) {
        return rest_.cutTop(rows * (rowHeight_ + kRowGap) - kRowGap, kRowGap);
    }

    /// A row with its name; gives the place for its controls.
    Slot row(const char* iconName, Words name, float rows = 1) {
        Slot slot = take(rows);
        plate(body(), slot, kWell);
        // The order of the cuts sets the layout: the controls get 500 on the right, the icon 70 on
        // the left, and the name whatever lies between.
        const Slot controls = slot.cutRight(kChoicesWidth).inset(3);
        // Kept in a field so that lampSetting can draw in the same place afterwards.
        iconSlot_ = slot.cutLeft(70, 0).at(kCentre, {32, 32});
        // With a null name no icon is drawn, but its space stays reserved and the names remain in
        // line.
        if (iconName) icon(body(), iconSlot_, iconName, kAccent);
        caption(body(), slot, std::move(name), kLabel.left());
        return controls;
    }

    void setting(const char* iconName, Words name, const std::vector<Option>& options,
                 float rows = 1) {
        const Slot slot = row(iconName, std::move(name), rows);
        // The options share the width equally. The handler's name is the key, so it must not be
        // used for two buttons on any of the pages: the later one would replace the earlier.
        for (int i = 0; const Option& option : options)
            menu_.optionButtons[option.handler] =
                optionButton(body(), slot.column(i++, static_cast<int>(options.size()), 6),
                             handlerOf(menu_, option.handler.c_str()), option.words, option.icon);
    }

    /// A setting with a dashboard lamp in place of an icon.
    Image& lampSetting(const char* letters, Words name, const std::vector<Option>& options) {
        // Passing no icon leaves the place empty for the lamp. The negative inset enlarges it by 9
        // on each side, from 32 to 50.
        setting(nullptr, std::move(name), options);
        return picture(body(), iconSlot_.inset(-9), lampPicture(letters));
    }

    // Gives back the slider and its percentage together for the controller to keep. The text is
    // cut off first, and the slider fills the rest; 0% is just what it says when built.
    MENU_MANAGER::VolumeControl volume(const char* iconName, Words name, const char* handler) {
        Slot slot = row(iconName, std::move(name));
        Text& percent =
            label(body(), slot.cutRight(92, 0).moved({-14, 0}), "0%", kHeading.sized(26).right());
        return {slider(body(), slot.inset(0, 4), handlerOf(menu_, handler)), percent};
    }

private:
    // A Page is needed only while its builder runs. The window it made stays in the canvas
    // afterwards.
    MENU_MANAGER& menu_;
    Window window_;
    float rowHeight_;
    // Starts as the whole body and gets shorter from the top with each take.
    Slot rest_;
    Slot iconSlot_;
};

void addOptionsRoot(Object& canvas, MENU_MANAGER& menu) {
    // The back button uses the same handler as the button of the welcome window, so that handler
    // has to serve both.
    const Window made = page(canvas, {{"Settings", "Настройки"}, "settings"}, {1040, 330},
                             handlerOf(menu, "CLOSE_WELCOME"));
    menu.OPTIONS_WINDOW = made.root;
    const Option pages[] = {{"_GAME_OPTIONS_OPEN", {"Game", "Игра"}, "sports_esports"},
                            {"_CONTROLS_OPTIONS_OPEN", {"Controls", "Управление"}, "gamepad"},
                            {"CAR_SETUP_OPEN", {"Car", "Машина"}, "directions_car"},
                            {"_VIDEO_OPTIONS_OPEN", {"Graphics", "Графика"}, "desktop_windows"},
                            {"_AUDIO_OPTIONS_OPEN", {"Sound", "Звук"}, "volume_up"}};
    // The number of columns comes from the table, so another entry makes the tiles narrower
    // without any other change.
    for (int i = 0; const Option& each : pages)
        tileButton(made.body, Slot{}.column(i++, std::size(pages)),
                   handlerOf(menu, each.handler.c_str()), each.icon.c_str(), each.words);
}

void addSoundPage(Object& canvas, MENU_MANAGER& menu) {
    // Three rows of 76 give a window of 128 + 3 * 84 - 8 = 372.
    Page page{canvas, menu, {{"Sound", "Звук"}, "volume_up"}, "__AUDIO_OPTIONS_BACK", 3, 76};
    menu.AUDIO_OPTIONS = page.root();
    menu.MASTER_VOLUME =
        page.volume("volume_up", {"Master volume", "Общая громкость"}, "_MASTER_VOL");
    menu.ENGINE_VOLUME = page.volume("speed", {"Engine", "Двигатель"}, "_ENGINE_VOL");
    menu.RADIO_VOLUME = page.volume("radio", {"Radio and music", "Радио и музыка"}, "_RADIO_VOL");
}

void addGamePage(Object& canvas, MENU_MANAGER& menu) {
    // Seven rows: the language, five switches and the pair of buttons at the end.
    Page page{canvas, menu, {{"Game", "Игра"}, "sports_esports"}, "__GAME_OPTIONS_BACK", 7};
    menu.GAME_OPTIONS = page.root();
    // The language has a single button that switches it, not one for each value, so it takes a
    // bare row and stays out of optionButtons.
    addLanguageButton(page.body(), page.row("language", {"Language", "Язык"}), menu, Tone::Plain);
    page.setting("auto_stories", {"Story missions", "Сюжетные задания"}, offOn("SET_STORY"));
    page.setting("traffic", {"Traffic", "Трафик"}, offOn("SET_TRAFFIC"));
    page.setting("local_police", {"Police", "Полиция"}, offOn("SET_POLICE"));
    page.setting("pets", {"Animals", "Животные"}, offOn("SET_ANIMALS"));
    page.setting("vibration", {"Vibration", "Вибрация"}, offOn("_SET_VIBRATION"));
    // These two lead to the dialogs of addResetDialogs, where the player still has to confirm.
    buttonRow(page.body(), page.take().moved({0, -4}),
              {{handlerOf(menu, "CONFIG_WINDOW"),
                {"Reset the settings", "Сбросить настройки"},
                Tone::Plain,
                "restart_alt"},
               {handlerOf(menu, "DATA_WINDOW"),
                {"Erase all progress", "Стереть прогресс"},
                Tone::Plain,
                "delete_forever"}});
}

// In both dialogs the main tone goes to Cancel and the danger tone to the button that cannot be
// taken back, so the harmless answer stands out.
void addResetDialogs(Object& canvas, MENU_MANAGER& menu) {
    const Words cancel{"Cancel", "Отмена"};
    menu.CLEAR_CONFIG_WINDOW =
        dialog(canvas, "CLEAR_CONFIG_WINDOW",
               {{"Reset the settings?", "Сбросить настройки?"}, "restart_alt", kBad},
               {"The settings go back to their defaults, and the game closes. Your progress stays.",
                "Настройки вернутся к исходным, и игра закроется. Прогресс сохранится."},
               {{handlerOf(menu, "CLEAR_CONFIG_CANCEL"), cancel, Tone::Main},
                {handlerOf(menu, "CLEAR_CONFIG"), {"Reset", "Сбросить"}, Tone::Danger}});
    menu.CLEAR_DATA_WINDOW =
        dialog(canvas, "CLEAR_DATA_WINDOW",
               {{"Erase all progress?", "Стереть прогресс?"}, "delete_forever", kBad},
               {"Medals, missions, books and upgrades will be lost for good, and the game closes.",
                "Медали, задания, книги и улучшения пропадут навсегда, и игра закроется."},
               {{handlerOf(menu, "CLEAR_DATA_CANCEL"), cancel, Tone::Main},
                {handlerOf(menu, "CLEAR_PLAYER_DATA"), {"Erase", "Стереть"}, Tone::Danger}});
}

void addControlPages(Object& canvas, MENU_MANAGER& menu) {
    // The 5.7 rows are 1.7 for the steering choice, whose options carry icons, and four plain
    // ones.
    Page page{
        canvas, menu, {{"Controls", "Управление"}, "gamepad"}, "_CONTROLS_OPTIONS_BACK", 5.7f};
    menu.CONTROL_OPTIONS = page.root();
    page.setting("touch_app", {"Steer with", "Тип управления"},
                 {{"SET_CONTROL_1", {"Arrows", "Стрелки"}, "code"},
                  {"SET_CONTROL_2", {"Wheel", "Руль"}, "support"},
                  {"SET_CONTROL_3", {"Tilt", "Наклон"}, "screen_rotation"}},
                 1.7f);
    // The handler names must match the controller's letter for letter, including the spelling of
    // the second one here.
    page.setting(
        "tune", {"Handling", "Поведение машины"},
        {{"_SET_ARCADE_", {"Arcade", "Аркада"}}, {"_SET_SIMLUATOR_", {"Simulator", "Симулятор"}}});
    page.setting("assistant_direction", {"Steering help", "Помощь в вождении"},
                 {{"SET_HELP_0", kOff},
                  {"SET_HELP_1", kLow},
                  {"SET_HELP_2", kMedium},
                  {"SET_HELP_3", kHigh}});
    page.setting(
        "account_tree", {"Gearbox", "Коробка передач"},
        {{"SET_GEAR_OFF", {"Automatic", "Автомат"}}, {"SET_GEAR_ON", {"Manual", "Механика"}}});
    page.setting("360", {"Swipe to look round", "Обзор пальцем"}, offOn("SET_CAM"));

    // A separate window with its own back handler. One of its two rows is the hint, the other the
    // setting.
    Page tilt{canvas, menu, {{"Tilt", "Наклон"}, "screen_rotation"}, "TILT_BACK", 2};
    menu.TILT_OPTIONS = tilt.root();
    caption(tilt.body(), tilt.take(),
            {"Hold the device like a steering wheel, and tilt it to turn.",
             "Держите устройство как руль и наклоняйте его, чтобы повернуть."});
    tilt.setting("tune", {"Sensitivity", "Чувствительность"}, lowToHigh("_SET_TILT"));
}

void addGraphicsPage(Object& canvas, MENU_MANAGER& menu) {
    // Nine rows of 56 come to 128 + 9 * 64 - 8 = 696; at the default height they would need 768.
    Page page{canvas, menu, {{"Graphics", "Графика"}, "desktop_windows"}, "_VIDEO_OPTIONS_BACK",
              9,      56};
    menu.VIDEO_OPTIONS = page.root();
    page.setting("high_quality", {"Quality", "Качество"}, lowToHigh("SET_TEXTURE"));
    std::vector<Option> scales;
    // The size is read before the entry is added, so 60% gets SET_RENDER_1 and 90% gets
    // SET_RENDER_5. The percentage is just the caption, the same in both languages; the place in
    // the list decides which handler is called.
    for (const char* percent : {"60%", "75%", "80%", "85%", "90%"})
        scales.push_back({"SET_RENDER_" + std::to_string(scales.size() + 1), {percent, percent}});
    page.setting("aspect_ratio", {"Render scale", "Разрешение"}, scales);
    page.setting("visibility", {"View distance", "Дальность обзора"}, lowToHigh("SET_DISTANCE"));
    page.setting("terrain", {"Terrain", "Ландшафт"}, lowToHigh("SET_TERRAIN"));
    page.setting("park", {"Trees and grass", "Деревья и трава"}, offOn("SET_GRASS"));
    // The caption and the handlers' stem differ here, and again for vertical sync below. The stem
    // is what ties the row to the controller.
    page.setting("filter_vintage", {"Vintage filter", "Ретро-фильтр"}, offOn("SET_MOTION"));
    page.setting("flare", {"Bloom", "Свечение"}, offOn("SET_BLOOM"));
    page.setting("texture", {"Texture filtering", "Фильтрация текстур"}, offOn("_SET_FILTERING"));
    page.setting("sync", {"Vertical sync", "Верт. синхронизация"}, offOn("SET_FPS"));
}

void addCharmChoice(Object& body, Slot slot) {
    // Both lists begin with the entry for no charm, so the first of charms() stands at index 1.
    // Filling them in one loop makes an index mean the same charm in either language.
    std::vector<std::string> english{"No charm"}, russian{"Без брелока"};
    for (const Charm& charm : charms()) {
        english.emplace_back(charm.english);
        russian.emplace_back(charm.russian);
    }
    // The component has to exist before the lists, because their actions are bound to it.
    auto& choice = body.add<BRELOK_>();
    // The two lists occupy the same slot, one for each language. The component gets their objects
    // as well, to show the one that fits.
    choice.ENG_ = dropdown(body, slot, ACTION(choice, SAVE_BRELOK_ENG), english);
    choice.RUS_ = dropdown(body, slot, ACTION(choice, SAVE_BRELOK_RUS), russian);
    choice.ENG = choice.ENG_->object();
    choice.RUS = choice.RUS_->object();
}

void addCarPages(Object& canvas, MENU_MANAGER& menu) {
    const Words trimName{"Trim", "Аксессуары"};
    Page assists{canvas, menu, {{"Car", "Машина"}, "directions_car"}, "CAR_SETUP_CLOSE", 5};
    menu.CAR_SETUP_WINDOW = assists.root();
    // The index ties each lamp to its setting in the controller: 0 to 2 on this page, and 3 for
    // the emblem on the trim page.
    menu.CARSET_IMG[0] =
        assists.lampSetting("ABS", {"Anti-lock brakes", "Антиблокировка"}, offOn("SET_ABS"));
    menu.CARSET_IMG[1] =
        assists.lampSetting("TCS", {"Traction control", "Антипробуксовка"}, offOn("SET_TCS"));
    menu.CARSET_IMG[2] =
        assists.lampSetting("ESP", {"Stability control", "Стабилизация"}, offOn("SET_ESP"));
    assists.setting("car_crash", {"Body damage", "Деформация кузова"}, offOn("SET_DEFORM"));
    // Takes the fifth and last row, cut to the width of the choices so that the button lines up
    // with them.
    button(assists.body(), assists.take().moved({0, -4}).cutRight(kChoicesWidth),
           {handlerOf(menu, "CAR_SETUP_MORE"), trimName, Tone::Plain, "auto_awesome"});

    Page trim{canvas, menu, {trimName, "auto_awesome"}, "CAR_SETUP_MORE_CLOSE", 3};
    menu.CAR_SETUP_WINDOW2 = trim.root();
    addCharmChoice(trim.body(), trim.row("vpn_key", {"Keychain", "Брелок"}));
    menu.CARSET_IMG[3] =
        trim.lampSetting("БПАН", {"BPAN emblem", "Эмблема БПАН"}, offOn("SET_BPAN"));
    trim.setting("back_hand", {"Driver’s hands", "Руки водителя"}, offOn("SET_HANDS"));
}

}  // namespace

// Windows added later lie over earlier ones, so the pages come after the root that opens them, and
// the reset dialogs after the game page.
void addSettingsPages(Object& canvas, MENU_MANAGER& menu) {
    addOptionsRoot(canvas, menu);
    addSoundPage(canvas, menu);
    addGamePage(canvas, menu);
    addResetDialogs(canvas, menu);
    addControlPages(canvas, menu);
    addGraphicsPage(canvas, menu);
    addCarPages(canvas, menu);
}

}  // namespace tamrin
