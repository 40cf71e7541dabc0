/*
 * Turns scores into clips that point at baked music files, and derives the titles a station shows
 * from the song names.
 */
#include "content/sound/stations.h"

#include <cctype>

#include "content/sound/music/arranger.h"
#include "content/sound/music/songs.h"

namespace tamrin {

// The given name changes only what the clip is called; the file is always found by the song's own
// name.
ClipPtr songClip(const score::Song& song, std::string name) {
    if (name.empty()) name = song.name;
    return std::make_shared<AudioClip>(
        AudioClip{.name = std::move(name),
                  .length = static_cast<float>(score::lengthOf(song)),
                  .asset = "music/" + std::string{song.name} + ".ogg"});
}

// Drops everything up to the first '_', then splits the rest there: "bpan_low_and_slow" leaves
// "low", "and", "slow".
std::string titleOf(std::string_view fileName) {
    constexpr std::string_view kJoiners[] = {"and", "of", "the", "in", "on"};
    std::string title;
    const std::size_t genre = fileName.find('_');
    fileName.remove_prefix(genre == std::string_view::npos ? 0 : genre + 1);
    for (std::size_t start = 0; start <= fileName.size();) {
        const std::size_t end = std::min(fileName.find('_', start), fileName.size());
        std::string word{fileName.substr(start, end - start)};
        // A joining word stays in lower case except at the start, where the title is still empty.
        if (!word.empty() && (title.empty() || std::ranges::count(kJoiners, word) == 0))
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        title += (title.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return title;
}

std::vector<ClipPtr> stationClips(int station) {
    std::vector<ClipPtr> clips;
    for (const score::Song& song : score::songsOfStation(station))
        clips.push_back(songClip(song, titleOf(song.name)));
    return clips;
}

}  // namespace tamrin
