// All the music of the game. A new song's name also goes in tools/bake/CMakeLists.txt.
#pragma once

#include <vector>

#include "content/sound/music/score.h"

namespace tamrin::score {

std::vector<Song> drumAndBassSongs();
std::vector<Song> rockSongs();
std::vector<Song> electroSongs();
std::vector<Song> hipHopSongs();
std::vector<Song> metalSongs();
std::vector<Song> tranceSongs();
std::vector<Song> popSongs();

Song menuTheme();
Song stepDoneStinger();
Song setOffStinger();

inline constexpr int kStationCount = 7;

/// The songs of radio station 1..7; none for any other number.
std::vector<Song> songsOfStation(int station);
std::vector<Song> allSongs();

}  // namespace tamrin::score
