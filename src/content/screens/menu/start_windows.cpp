// The splash, the welcome, the consent dialog and what else may greet the player.

#include "content/art/menu/emblems.h"
#include "content/screens/menu/menu_screens.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

using namespace kit;

// Makes a caption pulse. It writes the alpha anew on every late frame, so an alpha set elsewhere
// does not last, and the object must have a Rect.
class Breathing : public Component {
public:
    void onLateFrame() override {
        // The sine moves the alpha between 0.6 and 1, so the text never vanishes. One pulse takes
        // 2π / 3.5, about 1.8 on the realTime clock.
        object().get<Rect>()->alpha = 0.8f + 0.2f * static_cast<float>(std::sin(realTime() * 3.5));
    }
};

/// Several of these can be open at once, and the upper must hide the lower.
Object& opaque(Object& window) {
    // Relies on the first child being the window's panel and having an Image. Just the alpha
    // changes, so the panel keeps its colour.
    window.children().front()->get<Image>()->color.a = 1;
    return window;
}

// The root starts hidden and holds two texts on one line: the warming up message, and the prompt
// to tap, which is hidden in its turn. The controller gets all three and can swap the texts when
// the game is ready.
void addSplash(Object& canvas, MENU_MANAGER& menu) {
    Object& root = hiddenBox(canvas, {}, "splash");
    menu.WELCOME_TAP = root;
    // The shade covers the left 52% of the screen and fades out towards its right edge, so that no
    // hard border crosses the picture.
    Image& shade = plate(root, Slot{}.share({0, 0}, {0.52f, 1}), rgb(0x070a12, 0.85f), 0);
    shade.endTint = kWhite.withAlpha(0);
    shade.tintsRight = true;
    // The height is worked out from the width of 560, which keeps the logo's proportions.
    addLogo(root, at(kTopLeft, Vec2{560, 560 / kLogoAspect}, {44, 50}));

    // Shared by both texts, so the prompt appears exactly where the message was.
    const Slot line = at(kBottom, {620, 64}, {0, 40});
    menu.WELCO_TEXT = caption(root, line, {"Warming up…", "Прогреваем мотор…"}, kHudText).object();
    // The controller takes any release for the tap; the control gives the tap a name.
    Object& prompt = hiddenBox(root, {}, "WELCOME_TAP");
    prompt.add<Control>().showsPress = false;
    caption(prompt, line, {"TAP TO START", "НАЖМИТЕ, ЧТОБЫ НАЧАТЬ"}, kTitle.sized(40).shadowed())
        .object()
        .add<Breathing>();
    menu.WELCO_TEXT2 = prompt;
}

void addWelcome(Object& canvas, MENU_MANAGER& menu) {
    const Window made = window(canvas, "WELCOME_WINDOW",
                               {{"Welcome!", "Добро пожаловать!"}, "waving_hand"}, {880, 520},
                               {{handlerOf(menu, "CLOSE_WELCOME"),
                                 {"Take the keys", "Взять ключи"},
                                 Tone::Main,
                                 "vpn_key"}});
    // The wrapper returns the window it was given, so it can stand inside the assignment.
    menu.WELCOME_WINDOW = opaque(made.root);
    // This window comes from window() and not from page(), so the corner where a back button would
    // be is free for the language.
    addLanguageButton(*made.body.parent(), at(kTopRight, {180, 56}, {28, 19}), menu, Tone::Plain);
    const std::pair<const char*, Words> points[] = {
        {"explore",
         {"Roam three maps in any weather, and answer the phone: people need a driver.",
          "Катайтесь по трём картам в любую погоду и отвечайте на сообщения: людям нужен "
          "водитель."}},
        {"emoji_events",
         {"Win medals in 180 levels of parking, racing, drifting, drag and rally.",
          "Берите медали на 180 уровнях парковки, гонок, дрифта, драга и ралли."}},
        {"format_paint",
         {"Earn upgrades and liveries, and make the old Tamrin your own.",
          "Зарабатывайте улучшения и стили, чтобы старый «Тамрин» стал по-настоящему вашим."}}};
    // The division into three is written out in the call below, so a fourth point needs that
    // number changed too.
    for (int i = 0; const auto& [iconName, words] : points) {
        Object& row = plate(made.body, Slot{}.row(i++, 3, 10), kWell).object();
        Slot rest = Slot{}.inset(20, 8);
        icon(row, rest.cutLeft(48, 20), iconName, kAccent);
        caption(row, rest, words, kBody.sized(25).left());
    }
}

// Built without page(), so its head has no back button, and the two answers stand at the foot. The
// language button matters here because the player may meet this text before any settings.
void addConsent(Object& canvas, MENU_MANAGER& menu) {
    const Window made =
        window(canvas, "GDPR_UI", {{"Your privacy", "Ваши данные"}, "privacy_tip"}, {880, 520},
               {{handlerOf(menu, "_DECILE"), {"Decline", "Отказаться"}},
                {handlerOf(menu, "_ACCEPT"), {"Allow", "Разрешить"}, Tone::Main}});
    menu.GDPR_UI = opaque(made.root);
    addLanguageButton(*made.body.parent(), at(kTopRight, {180, 56}, {28, 19}), menu, Tone::Plain);
    // The policy button is cut from the bottom first, and the text fills what remains above it.
    Slot rest;
    button(made.body, rest.cutBottom(56).at(kCentre, {480, 56}),
           {handlerOf(menu, "OPEN_POLITIC"),
            {"Privacy policy", "Политика конфиденциальности"},
            Tone::Glass,
            "open_in_new"});
    caption(
        made.body, rest,
        {"Tamrin is free, and adverts pay for it. May they be chosen to suit your interests?\n\n"
         "If you decline, you will see just as many, but they will not be personalised.",
         "«Тамрин» — бесплатная игра, и живёт она за счёт рекламы. Можно подбирать рекламу по "
         "вашим интересам?\n\nЕсли вы откажетесь, её будет столько же, но без персонализации."});
}

// Takes the name and the aim from lookOf, so the notice always agrees with the mode's own window.
// Its closing handler is shared with the notice that the mode is locked; the ending pop-up keeps
// the names of the two windows apart.
Object& addUnlockNotice(Object& canvas, MENU_MANAGER& menu, Mode mode, const char* close) {
    const ModeLook& look = lookOf(mode);
    return opaque(dialog(canvas, std::string{close} + " pop-up",
                         {{"New mode: " + look.name.english, "Новый режим: " + look.name.russian},
                          "lock_open",
                          kGood},
                         look.aim, {{handlerOf(menu, close), {"Great", "Отлично"}, Tone::Main}}));
}

}  // namespace

// The order of the calls is the order of the layers. The splash lies lowest, and the consent
// dialog, added last, covers the welcome and the notices if they are open at the same time.
void addStartWindows(Object& canvas, MENU_MANAGER& menu) {
    addSplash(canvas, menu);
    menu.RATE_GAME_WIN = opaque(
        dialog(canvas, "RATE_GAME_WIN", {{"Enjoying the ride?", "Нравится игра?"}, "star"},
               {"A rating in the store helps other drivers find Tamrin.",
                "Оценка в магазине поможет другим водителям найти «Тамрин»."},
               {{handlerOf(menu, "RATE_MENU_NO"), {"Not now", "Не сейчас"}},
                {handlerOf(menu, "RATE_MENU_YES"), {"Rate it", "Оценить"}, Tone::Main, "star"}}));
    menu.OPEN_DRAG = addUnlockNotice(canvas, menu, Mode::Drag, "_CLOSE_CLOSED_DRAG");
    menu.OPEN_DRIFT = addUnlockNotice(canvas, menu, Mode::Drift, "_CLOSE_CLOSED_DRIFT");
    addWelcome(canvas, menu);
    addConsent(canvas, menu);
}

}  // namespace tamrin
