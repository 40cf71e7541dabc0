/*
 * Finds the songs of a radio station by its number, and collects the whole score by adding each
 * station's songs to the theme and stingers.
 */
#include "content/sound/music/songs.h"

namespace tamrin::score {

std::vector<Song> songsOfStation(int station) {
    // A station's number is its place here plus one. Grow the table and kStationCount together: an
    // entry too few would leave a null pointer.
    constexpr std::vector<Song> (*stations[kStationCount])() = {
        drumAndBassSongs, rockSongs, electroSongs, hipHopSongs, metalSongs, tranceSongs, popSongs,
    };
    return station >= 1 && station <= kStationCount ? stations[station - 1]() : std::vector<Song>{};
}

std::vector<Song> allSongs() {
    std::vector songs{menuTheme(), stepDoneStinger(), setOffStinger()};
    for (int station = 1; station <= kStationCount; ++station)
        for (Song& song : songsOfStation(station)) songs.push_back(std::move(song));
    return songs;
}

}  // namespace tamrin::score
