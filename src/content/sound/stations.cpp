#include "content/sound/stations.h"

#include "content/sound/music/arranger.h"
#include "content/sound/music/songs.h"

namespace tamrin {

ClipPtr songClip(const score::Song& song) {
    const std::string name{song.name};
    return std::make_shared<AudioClip>(
        AudioClip{.name = name,
                  .length = static_cast<float>(score::lengthOf(song)),
                  .asset = "music/" + name + ".ogg"});
}

std::vector<ClipPtr> stationClips(int station) {
    std::vector<ClipPtr> clips;
    for (const score::Song& song : score::songsOfStation(station)) clips.push_back(songClip(song));
    return clips;
}

}  // namespace tamrin
