// More, the books, sharing, quitting and the house adverts.

#include "content/art/menu/pictures.h"
#include "content/collectibles/book_pages.h"
#include "content/screens/menu/menu_screens.h"
#include "menu/language.h"
#include "services/social.h"

namespace tamrin {
namespace {

using namespace kit;

// Both are const, so each choice below gets its own copy and a dialog may move its choices onwards
// freely.
const Words kNotNow{"Not now", "Не сейчас"};
const Words kOpenStore{"Open the store", "В магазин"};

// The slot is a copy, so cutting it leaves the caller's alone. Of the 96 units the More window
// gives, the caption and its gap take 36 and the buttons get 60.
void addAdvertButtons(Object& body, Slot slot, MENU_MANAGER& menu) {
    Slot rest = slot;
    caption(body, rest.cutTop(28, 8),
            {"Support the game by watching an advert", "Поддержите игру: посмотрите рекламу"},
            kNote.left());
    const Choice adverts[] = {
        {handlerOf(menu, "_SHOW_INTERST"), {"Poster", "Баннер"}, Tone::Plain, "image"},
        {handlerOf(menu, "_SHOW_VIDNET_VIDEO"), {"Clip", "Ролик"}, Tone::Plain, "play_circle"},
        {handlerOf(menu, "_SHOW_VIDNET_REWARDED_VIDEO"),
         {"Trailer", "Трейлер"},
         Tone::Plain,
         "movie"},
        {handlerOf(menu, "_SHOW_REWARDER"), {"Promo", "Промо"}, Tone::Plain, "campaign"}};
    // The column count is written as 4 and must match the length of the list above. Each button
    // also gets its own INTERNTER_CHECK, on the button's object.
    for (int i = 0; const Choice& advert : adverts)
        button(body, rest.column(i++, 4), advert).object().add<INTERNTER_CHECK>(true);
}

// Fills the window from the bottom up: the advert strip is cut first and the grid of tiles takes
// what is left.
void addMoreWindow(Object& canvas, MENU_MANAGER& menu) {
    const Window made =
        page(canvas, {{"More", "Ещё"}, "apps"}, {1000, 600}, handlerOf(menu, "_CLOSE_MORE"));
    menu.MORE_ = made.root;
    // These two components are added before the entries are listed, because two of the entries'
    // actions refer to them. They sit on the window's root and so last as long as its tiles.
    auto& services = made.root.add<ADS_FREE>();
    auto& link = made.root.add<VK>();
    // The leaderboard is captured by value, since the action is called long after this function
    // has returned.
    const auto board = [](const char* name, Leaderboard which) {
        return Action{name, [which] { showLeaderboard(which); }};
    };
    struct Entry {
        Action action;
        const char* icon;
        Words words;
    };
    // The order here is the order on screen, read left to right: the first four fill the top row
    // and the fifth starts the second. The grid below is 4 by 2, so eight is the limit; a ninth
    // entry, index 8, would get row 2 - 1 - 2 = -1 and land below the grid.
    const Entry entries[] = {
        {handlerOf(menu, "_OPEN_BOOKS"), "menu_book", {"Books", "Книги"}},
        {board("leaderboard_best_drift", leaderboard_best_drift),
         "leaderboard",
         {"Drift records", "Рекорды дрифта"}},
        {board("leaderboard_best_rally", leaderboard_best_rally),
         "timer",
         {"Rally records", "Рекорды ралли"}},
        {ACTION(link, VK_), "send", {"Send a link", "Отправить ссылку"}},
        {handlerOf(menu, "MORE_MENU"), "sports_esports", {"More games", "Другие игры"}},
        {handlerOf(menu, "_OPEN_KESTREL130"), "local_shipping", {"Kestrel 130", "Кестрел 130"}},
        {ACTION(services, LINK), "block", {"No adverts", "Без рекламы"}},
        {handlerOf(menu, "OPEN_POLITIC"), "privacy_tip", {"Privacy", "Приватность"}},
    };
    Slot rest;
    addAdvertButtons(made.body, rest.cutBottom(96, 18), menu);
    for (int i = 0; const Entry& entry : entries)
        tileButton(made.body, rest.cell(i++, 4, 2), entry.action, entry.icon, entry.words);
}

/// A dialog with a picture beside its words.
Object& poster(Object& canvas, std::string name, WindowHead head, TexturePtr art, Words message,
               std::vector<Choice> choices) {
    // The size is fixed and does not grow with the message as a dialog's does. Inside the margins
    // the body is 820 - 56 = 764 wide, and the picture with its gap takes 354, which leaves 410
    // for the words.
    const Window made =
        window(canvas, std::move(name), std::move(head), {820, 440}, std::move(choices));
    Slot rest;
    picture(made.body, rest.cutLeft(330, 24), std::move(art), 16).spriteAspect = kModePictureAspect;
    caption(made.body, rest, std::move(message), kBody.left());
    return made.root;
}

// Both adverts offer refusal first and the store second, in the main tone. Their roots go into
// different fields of menu, and each has its own pair of handlers.
void addHouseAdverts(Object& canvas, MENU_MANAGER& menu) {
    menu.ADS_WINDOW = poster(
        canvas, "ADS_WINDOW", {{"Tamrin 2", "Тамрин 2"}, "new_releases"}, modePicture(Mode::Racing),
        {"The same stubborn saloon, on roads it has never seen. Take a look at the new edition.",
         "Всё тот же упрямый седан на дорогах, которых он ещё не видел. Взгляните на новое "
         "издание."},
        {{handlerOf(menu, "_CANCEL_ADS_MENU"), kNotNow},
         {handlerOf(menu, "_ACCEPT_ADS_MENU"), kOpenStore, Tone::Main, "storefront"}});
    // A lambda stands in for a named handler here because the call needs an argument, the page to
    // open. It holds menu by reference, so menu has to outlive the button.
    const Action follow{"___OPEN_URL", [&menu] { menu.___OPEN_URL(config::TRUCK_GAME_PAGE); }};
    menu.REK_WIN = poster(
        canvas, "REK_WIN", {{"Kestrel 130", "Кестрел 130"}, "local_shipping"}, truckPicture(),
        {"From the makers of Tamrin: haul timber and gravel over country roads in a six-tonne "
         "lorry.",
         "От создателей «Тамрина»: возите лес и щебень по просёлкам на шеститонном грузовике."},
        {{handlerOf(menu, "___CLOSE_REK"), kNotNow},
         {follow, kOpenStore, Tone::Main, "storefront"}});
}

}  // namespace

// Each window is built once and its root is kept in a field of menu, so a new window needs a field
// there as well as handlers for its buttons. The buttons find their handlers by name, and a
// renamed handler has to be renamed in the string too.
void addExtraWindows(Object& canvas, MENU_MANAGER& menu) {
    addMoreWindow(canvas, menu);
    addHouseAdverts(canvas, menu);
    const Window books = page(canvas, {{"Books", "Книги"}, "menu_book"}, {1086, 688},
                              handlerOf(menu, "_CLOSE_BOOKS"));
    menu.BOOKS_ = books.root;
    // The viewer is given just the body, so the heading and the way back stay with the page around
    // it.
    addBookViewer(books.body);

    // Two choices and a short message put this dialog, like the two after it, at the smaller size
    // of 720 by 350.
    menu.MORE_GAME_WIN =
        dialog(canvas, "MORE_GAME_WIN", {{"More games", "Другие игры"}, "sports_esports"},
               {"See our other games in the store?", "Посмотреть другие наши игры в магазине?"},
               {{handlerOf(menu, "MORE_MENU_CANCEL"), kNotNow},
                {handlerOf(menu, "MORE_MENU_OKAY"), kOpenStore, Tone::Main, "storefront"}});
    menu.VK_GAME_WIN =
        dialog(canvas, "VK_GAME_WIN", {{"Tell your friends", "Расскажите друзьям"}, "share"},
               {"The road is better in company. Share Tamrin on your page.",
                "В компании дорога веселее. Поделитесь игрой на своей странице."},
               {{handlerOf(menu, "VK_MENU_CANCEL"), kNotNow},
                {handlerOf(menu, "VK_MENU_OKAY"), {"Share", "Поделиться"}, Tone::Main, "share"}});
    // Staying is listed first and quitting has the main tone, the same order of refusal and
    // consent as in the other dialogs.
    menu.QUIT_GAME_WIN = dialog(
        canvas, "QUIT_GAME_WIN", {{"Quit the game?", "Выйти из игры?"}, "power_settings_new"},
        {"Your progress is saved. The Tamrin will wait in the garage.",
         "Прогресс сохранён. «Тамрин» подождёт вас в гараже."},
        {{handlerOf(menu, "QUIT_MENU_NO"), {"Stay", "Остаться"}},
         {handlerOf(menu, "QUIT_MENU_YES"), {"Quit", "Выйти"}, Tone::Main}});
}

}  // namespace tamrin
