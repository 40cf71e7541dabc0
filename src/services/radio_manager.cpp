/*
 * Runs a window in which the player picks either the offline player or the internet stream. What
 * is playing is not held in a variable here: a hidden RADIO_BUTTON_PLAY means that the stream is
 * on, and several methods branch on that. The offline side talks to its player through the
 * blackboard, leaving a station number and a flag that the music component takes up. Both sides
 * report through setPlaying, which tints the HUD button and sets RADIO_.
 */
#include "services/radio_manager.h"

#include "data/keys.h"
#include "data/words.h"
#include "platform/scene/scene.h"
#include "services/music.h"

namespace tamrin {
namespace {

constexpr Color kPlayingTint{0.55f, 0.85f, 0.99f, 0.85f};
constexpr Color kStoppedTint{1, 1, 1, 0.85f};
/// Streams are mastered louder than our own music.
constexpr float kStreamVolumeCut = 0.2f;
constexpr const char* kNoSong = "Song";

const Words kPressPlay{"Press PLAY", "Нажмите кнопку PLAY"};
const Words kBuffering{"Buffering ", "Буферизация "};

}  // namespace

void RADIO_MANAGER::onFirstFrame() {
    RADIO_SOURCE->setVolume(keys::RADIO_VOLUME.get());
    RADIO_SOURCE2->setVolume(keys::RADIO_VOLUME.get() - kStreamVolumeCut);
}

void RADIO_MANAGER::onFrame() {
    // The station's name is polled while the stream runs, so a change made in Player reaches the
    // caption within 100 frames.
    if (everyNthFrame(100) && shown(ONLINE_RADIO) && !shown(RADIO_BUTTON_PLAY))
        STATION_TXT->text = Player->stationName();
}

void RADIO_MANAGER::OPEN_RADIO() {
    hide(RADIO_BUTTON->object());
    show(RADIO_UI);
    setShown(RADIO_MODE, !shown(PLAYER_UI) && !shown(ONLINE_RADIO));
    if (shown(RADIO_BUTTON_PLAY)) endOfPlayback();
}

void RADIO_MANAGER::HIDE_RADIO() {
    // With a stream running this branch is skipped, so RADIO_OBJ stays shown and the stream plays
    // on behind the closed window.
    if (shown(RADIO_BUTTON_PLAY)) {
        hide(RADIO_OBJ);
        hide(ONLINE_RADIO);
        shared.RADIO_MANAGER.RADIO_ = 0;
    }
    hide(RADIO_UI);
    show(RADIO_BUTTON->object());
}

void RADIO_MANAGER::setPlaying(bool playing) {
    RADIO_BUTTON->color = playing ? kPlayingTint : kStoppedTint;
    shared.RADIO_MANAGER.RADIO_ = playing ? 1 : 0;
}

void RADIO_MANAGER::SELECT_PLAYER() {
    show(PLAYER_PLAY_BUTTON);
    hide(PLAYER_STOP_BUTTON);
    hide(RADIO_MODE);
    show(PLAYER_UI);
    show(PLAYER_GENRE_TXT->object());
    PLAYER_GENRE_TXT->text = kPressPlay.current();
}

void RADIO_MANAGER::switchOfflinePlayer(bool on) {
    setPlaying(on);
    setShown(PLAYER_PLAY_BUTTON, !on);
    setShown(PLAYER_STOP_BUTTON, on);
    setShown(PLAYER_GENRE_TXT->object(), on);
    setShown(PLAYER_OBJ, on);
}

void RADIO_MANAGER::PLAY_MP3() {
    switchOfflinePlayer(true);
    PLAYER_GENRE_TXT->text = "DNB";
    shared.RADIO_MANAGER.RADIO_STATION = 1;
    // The flag is needed even if the number is unchanged, since the offline player looks at the
    // number only when the flag is raised.
    shared.RADIO_MANAGER.RADIO_STATION_SEL = true;
}

void RADIO_MANAGER::STOP_MP3() {
    switchOfflinePlayer(false);
    show(RADIO_MODE);
    hide(PLAYER_UI);
    hide(ONLINE_RADIO);
    PLAYER_SONG->text = kNoSong;
}

void RADIO_MANAGER::stepStation(int step) {
    audio::playOneShot(NOISE);
    int& station = shared.RADIO_MANAGER.RADIO_STATION;
    station += step;
    // Wraps at both ends: 7 stepped up gives 8 and becomes 1, while 1 stepped down gives 0 and
    // becomes 7.
    if (station > music::kStationCount) station = 1;
    if (station < 1) station = music::kStationCount;
    shared.RADIO_MANAGER.RADIO_STATION_SEL = true;
    PLAYER_GENRE_TXT->text = music::kStationNames[station - 1];
}

void RADIO_MANAGER::SELECT_ONLIE() {
    hide(RADIO_MODE);
    show(ONLINE_RADIO);
    SONG_TXT->text.clear();
    // Stepping through stations makes sense only during a stream, so both buttons wait for
    // setStreaming(true).
    RADIO_BUTTON_NEXT->interactable = RADIO_BUTTON_PREV->interactable = false;
    STATION_TXT->text = kPressPlay.current();
}

void RADIO_MANAGER::setStreaming(bool streaming) {
    setPlaying(streaming);
    // Showing this object is what lets Player play, and hiding it ends that.
    setShown(RADIO_OBJ, streaming);
    RADIO_BUTTON_NEXT->interactable = RADIO_BUTTON_PREV->interactable = streaming;
    setShown(RADIO_BUTTON_PLAY, !streaming);
    setShown(RADIO_BUTTON_STOP, streaming);
}

void RADIO_MANAGER::PLAY_RADIO() {
    audio::playOneShot(NOISE);
    SONG_TXT->text.clear();
    // Attached before the stream is switched on, so that its first events already find their
    // handlers.
    attachHandlers();
    setStreaming(true);
    // The play button is hidden by now, so this only sets the clock to zero and leaves the
    // captions alone.
    endOfPlayback();
    STATION_TXT->text = Player->stationName();
}

void RADIO_MANAGER::STOP_RADIO() {
    setStreaming(false);
    endOfPlayback();
    show(RADIO_MODE);
    hide(ONLINE_RADIO);
    hide(PLAYER_UI);
}

void RADIO_MANAGER::attachHandlers() {
    Player->onRecordChange = [this](const RadioRecord& record) {
        SONG_TXT->text = record.title + record.artist;
    };
    Player->onBuffering = [this](float progress) {
        TIMER_TXT->text = kBuffering.current() + std::to_string(std::lround(progress * 100)) + "%";
    };
    Player->onPlayTime = [this](float playTime) {
        const int whole = static_cast<int>(playTime);
        // Rewrites the text once a second: 12.3 and 12.9 both give 12, so the second call changes
        // nothing.
        if (std::exchange(recordPlaytime, whole) != whole)
            TIMER_TXT->text = RadioPlayer::formatTime(whole);
    };
    Player->onPlaybackEnd = [this] { endOfPlayback(); };
}

void RADIO_MANAGER::endOfPlayback() {
    TIMER_TXT->text = RadioPlayer::formatTime(0);
    // While streaming, the captions belong to the station and its song. When stopping,
    // setStreaming(false) must therefore come before this call, or they would not be reset.
    if (!shown(RADIO_BUTTON_PLAY)) return;
    SONG_TXT->text = kNoSong;
    STATION_TXT->text = kPressPlay.current();
}

}  // namespace tamrin
