/*
 * Builds the radio of a play scene and wires it to RADIO_MANAGER. The HUD gets a round button and
 * a window with three pages in one place: the choice of mode, the offline player and the internet
 * radio. Each player has its own object with an AudioSource under the radio's object, apart from
 * the page that controls it. The functions here make the widgets, store them in the manager's
 * fields and bind the keys to its actions; what shows after that is up to the manager.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/services/services.h"
#include "content/sound/sounds.h"
#include "content/sound/stations.h"
#include "data/config.h"
#include "menu/language.h"
#include "services/music.h"
#include "services/radio_manager.h"

namespace tamrin {
namespace {

using namespace kit;

constexpr float kKeySize = 60;
constexpr Color kDisplayInk = rgb(0x8fe3ff);

/// Writes the name of the offline player's clip on the display.
class NowPlaying : public Component {
public:
    WIRE(Text, title);

    void onLateFrame() override {
        // This component must sit on the same object as the AudioSource. While no clip is set, the
        // title keeps its last text.
        if (const ClipPtr& song = object().get<AudioSource>()->clip) title->text = song->name;
    }
};

struct Display {
    Object& glass;
    Text& station;
    Text& song;
};

Display addDisplay(Object& page) {
    Object& glass = plate(page, Slot{}.cutTop(74), rgb(0x06121a), 10).object();
    Slot rest = Slot{}.inset(14, 6);
    Text& station = label(glass, rest.cutTop(34, 0), "", kHeading.sized(26).left().in(kDisplayInk));
    return {glass, station, label(glass, rest, "Song", kNote.left())};
}

Button& addKey(Object& page, int index, Action action, std::string iconName, Color ink = kInk) {
    // Keys with the same index land on the same spot, which is how play and stop share the middle
    // column.
    Button& key =
        blankButton(page, Slot{}.cutBottom(kKeySize).column(index, 3, 10), std::move(action));
    icon(key.object(), at(kCentre, {40, 40}), std::move(iconName), ink);
    return key;
}

Button& addModeButton(Object& page, int index, Action action, std::string iconName, Words words) {
    Button& choice = blankButton(page, Slot{}.column(index, 2, 10), std::move(action));
    icon(choice.object(), at(kTop, {56, 56}, {0, 20}), std::move(iconName), kAccent);
    caption(choice.object(), Slot{}.inset(8).cutBottom(48), std::move(words), kLabel);
    return choice;
}

void addOfflinePlayer(RADIO_MANAGER& radio, Object& page) {
    const Display display = addDisplay(page);
    radio.PLAYER_UI = page;
    radio.PLAYER_GENRE_TXT = display.station;
    radio.PLAYER_SONG = display.song;
    addKey(page, 0, ACTION(radio, PREV_MP3), "skip_previous");
    radio.PLAYER_PLAY_BUTTON =
        addKey(page, 1, ACTION(radio, PLAY_MP3), "play_arrow", kAccent).object();
    radio.PLAYER_STOP_BUTTON = addKey(page, 1, ACTION(radio, STOP_MP3), "stop", kAccent).object();
    addKey(page, 2, ACTION(radio, NEXT_MP3), "skip_next");

    Object& deck = radio.object().addChild("offline player");
    hide(deck);
    radio.PLAYER_OBJ = deck;
    // The manager, the music player and NowPlaying work on this one source, so a change of clip by
    // either of the first two reaches the display.
    radio.RADIO_SOURCE = deck.add<AudioSource>();
    radio.RADIO_SOURCE->priority = 0;
    auto& player = deck.add<music>();
    player.audio1 = radio.RADIO_SOURCE;
    // stationClips counts stations from 1 and the player from 0, so stations[0] takes
    // stationClips(1).
    for (int i = 0; i < music::kStationCount; ++i) player.stations[i].clips = stationClips(i + 1);
    deck.add<NowPlaying>().title = display.song;
}

void addInternetRadio(RADIO_MANAGER& radio, Object& page) {
    Object& tuner = radio.object().addChild("internet radio");
    hide(tuner);
    radio.RADIO_OBJ = tuner;
    radio.RADIO_SOURCE2 = tuner.add<AudioSource>();
    radio.RADIO_SOURCE2->priority = 0;
    auto& player = tuner.add<RadioPlayer>();
    player.source = radio.RADIO_SOURCE2;
    player.stations = parseStations(config::RADIO_STATIONS);
    radio.Player = player;

    const Display display = addDisplay(page);
    radio.ONLINE_RADIO = page;
    radio.STATION_TXT = display.station;
    radio.SONG_TXT = display.song;
    // The negative offset lifts the time out of the page into the window's head row, and 66 from
    // the right clears the close button, which is 52 wide. It still belongs to the page, so it is
    // hidden along with it.
    radio.TIMER_TXT =
        label(page, at(kTopRight, {190, 40}, {66, -52}), RadioPlayer::formatTime(0), kNote.right());
    // Previous and next go straight to the RadioPlayer, while play and stop go through the
    // manager.
    radio.RADIO_BUTTON_PREV = addKey(page, 0, ACTION(player, previous), "skip_previous");
    radio.RADIO_BUTTON_PLAY =
        addKey(page, 1, ACTION(radio, PLAY_RADIO), "play_arrow", kAccent).object();
    radio.RADIO_BUTTON_STOP = addKey(page, 1, ACTION(radio, STOP_RADIO), "stop", kAccent).object();
    radio.RADIO_BUTTON_NEXT = addKey(page, 2, ACTION(player, next), "skip_next");
    radio.RADIO_BUTTON_PREV->object().name = "RADIO_BUTTON_PREV";
    radio.RADIO_BUTTON_NEXT->object().name = "RADIO_BUTTON_NEXT";
    // Stop lies over play in the middle column, so it starts hidden.
    hide(radio.RADIO_BUTTON_STOP);
}

}  // namespace

void addRadio(Object& hud, Slot buttonSlot) {
    // The radio is an object of its own and not a child of the HUD, so the players under it do not
    // depend on the HUD being visible.
    auto& radio = Object::create("radio").add<RADIO_MANAGER>();
    radio.NOISE = clip(Sound::tuningNoise);

    // The rules tint the button's image, so here that image is a ring round the face.
    Object& opener = plate(hud, buttonSlot, kWhite.withAlpha(0.85f), 100).object();
    radio.RADIO_BUTTON = opener.get<Image>();
    radio.RADIO_BUTTON->borderWidth = 2;
    iconButton(opener, {}, ACTION(radio, OPEN_RADIO), "radio");

    // The height is tight: 232 less two margins of 14 and a head of 52 + 8 leaves 144 for a page,
    // which takes the display of 74 and the keys of 60 with 10 between them.
    Object& window = panel(hud, at(kTop, {420, 232}, {0, 104})).object();
    hide(window);
    radio.RADIO_UI = window;
    Slot rest = Slot{}.inset(14);
    Slot head = rest.cutTop(52, 8);
    iconButton(window, head.cutRight(52), ACTION(radio, HIDE_RADIO), "close", Tone::Plain);
    caption(window, head.cutLeft(130).inset(4, 0), {"Radio", "Радио"}, kHeading.left());

    Object& modes = box(window, rest);
    radio.RADIO_MODE = modes;
    addModeButton(modes, 0, ACTION(radio, SELECT_PLAYER), "library_music",
                  {"FM stations", "FM-станции"});
    addModeButton(modes, 1, ACTION(radio, SELECT_ONLIE), "wifi", {"Internet", "Интернет"})
        .object()
        .add<INTERNTER_CHECK>(true);
    // Both players' pages take the same slot as the mode choice and start hidden, so the window
    // first opens on the choice.
    addOfflinePlayer(radio, hiddenBox(window, rest));
    addInternetRadio(radio, hiddenBox(window, rest));
}

}  // namespace tamrin
