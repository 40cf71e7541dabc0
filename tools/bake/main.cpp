// bake SONG SOUND_FONT OUTPUT.ogg: plays one of the game's songs into an Ogg Vorbis file.
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "bake/band.h"
#include "bake/ogg_writer.h"
#include "content/sound/music/songs.h"

// Finds the song by its exact name, performs it, masters the samples in place and then writes
// them. A wrong number of arguments returns 2. An exception from any later step is printed to
// standard error and returns 1, so a calling script can tell the two apart.
int main(int argc, char** argv) {
    using namespace tamrin;
    if (argc != 4) {
        std::cerr << "usage: bake SONG SOUND_FONT OUTPUT.ogg\n";
        return 2;
    }
    try {
        const std::vector<score::Song> songs = score::allSongs();
        const auto song = std::ranges::find(songs, std::string_view(argv[1]), &score::Song::name);
        if (song == songs.end())
            throw std::runtime_error(std::string("there is no song ") + argv[1]);
        bake::Stereo sound = bake::perform(*song, argv[2]);
        bake::master(sound);
        bake::writeOgg(sound, argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
