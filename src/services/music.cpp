/*
 * Polls the blackboard for a newly chosen station and keeps its clips running one after another,
 * picked at random or in turn.
 */
#include "services/music.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/scene/scene.h"

namespace tamrin {

ClipPtr Clips::GetClip(bool random) {
    if (clips.empty()) return nullptr;
    const int count = static_cast<int>(clips.size());
    i = random ? chance().integer(0, count) : (i + 1) % count;
    return clips[i];
}

void music::onCreate() { VOLUME = keys::RADIO_VOLUME.get(); }

void music::setStyleMusic(Style style) {
    if (style != selClips) play(style);
}

void music::play(Style style) {
    selClips = style;
    nextClip();
}

void music::nextClip() {
    audio1->clip = stations[selClips].GetClip(randomClips);
    // Silent at the start; the next polled step restores VOLUME.
    audio1->setVolume(0);
    audio1->play();
}

void music::onLateFrame() {
    if (!everyNthFrame(20)) return;
    auto& radio = shared.RADIO_MANAGER;
    // The exchange consumes the request, so a station is started once. Dial numbers 1 to 7 become
    // styles 0 to 6.
    if (std::exchange(radio.RADIO_STATION_SEL, false))
        play(static_cast<Style>(std::clamp(radio.RADIO_STATION, 1, kStationCount) - 1));
    if (!audio1->clip || !audio1->playing() || audio1->clip->length - audio1->time() <= fadingMusic)
        nextClip();
    audio1->setVolume(VOLUME);
}

}  // namespace tamrin
