#pragma once

#include "platform/online/radio_player.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// The radio's window: the offline player or the internet radio.
class RADIO_MANAGER : public Component {
public:
    WIRE(Image, RADIO_BUTTON);  ///< on the HUD; tinted while something plays
    WIRE(Object, RADIO_UI);
    WIRE(Object, RADIO_MODE);  ///< the choice between the two
    ClipPtr NOISE;

    WIRE(Object, PLAYER_UI);
    WIRE(Object, PLAYER_PLAY_BUTTON);
    WIRE(Object, PLAYER_STOP_BUTTON);
    WIRE(Text, PLAYER_GENRE_TXT);
    WIRE(Text, PLAYER_SONG);
    WIRE(Object, PLAYER_OBJ);  ///< holds `music` and its source; never under the HUD
    WIRE(AudioSource, RADIO_SOURCE);

    WIRE(Object, ONLINE_RADIO);
    WIRE(Object, RADIO_BUTTON_PLAY);
    WIRE(Object, RADIO_BUTTON_STOP);
    WIRE(Button, RADIO_BUTTON_NEXT);
    WIRE(Button, RADIO_BUTTON_PREV);
    WIRE(Text, STATION_TXT);
    WIRE(Text, SONG_TXT);
    WIRE(Text, TIMER_TXT);
    WIRE(Object, RADIO_OBJ);  ///< holds Player, which plays while this is shown
    WIRE(RadioPlayer, Player);
    WIRE(AudioSource, RADIO_SOURCE2);

    void OPEN_RADIO();
    void HIDE_RADIO();
    void SELECT_PLAYER();
    void SELECT_ONLIE();
    void PLAY_MP3();
    void STOP_MP3();
    void NEXT_MP3() { stepStation(1); }
    void PREV_MP3() { stepStation(-1); }
    void PLAY_RADIO();
    void STOP_RADIO();

    void onFirstFrame() override;
    void onFrame() override;

private:
    void setPlaying(bool playing);
    void setStreaming(bool streaming);
    void switchOfflinePlayer(bool on);
    void stepStation(int step);
    void attachHandlers();
    void endOfPlayback();

    int recordPlaytime = 0;  ///< the last whole second shown
};

}  // namespace tamrin
