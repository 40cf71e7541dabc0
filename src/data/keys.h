#pragma once

// The saved keys. An absent key reads as 0: `keys::ABS.get()`, `keys::BOOK[3].set(1)`.

#include <string>
#include <type_traits>

#include "platform/store/prefs.h"

namespace tamrin {

template <class Value, class Name = const char*>
struct SavedKey {
    Name name;

    Value get() const {
        if constexpr (std::is_same_v<Value, int>) return prefs::getInt(name);
        else return prefs::getFloat(name);
    }
    void set(Value value) const {
        if constexpr (std::is_same_v<Value, int>) prefs::setInt(name, value);
        else prefs::setFloat(name, value);
    }
};

using IntKey = SavedKey<int>;
using FloatKey = SavedKey<float>;

/// Integer keys that are a prefix and a number.
struct KeyFamily {
    const char* prefix;

    SavedKey<int, std::string> operator[](int n) const { return {prefix + std::to_string(n)}; }
};

namespace keys {

// Driving.
inline constexpr IntKey ABS{"ABS"};                      ///< 1 on
inline constexpr IntKey TCS{"TCS"};                      ///< 1 on
inline constexpr IntKey ESP{"ESP"};                      ///< 1 on
inline constexpr IntKey HELP{"HELP"};                    ///< steering help, 0 off to 3
inline constexpr IntKey CONTROL{"CONTROL"};              ///< 0 arrows, 1 wheel, 2 tilt
inline constexpr IntKey CONTROL_STYLE{"CONTROL_STYLE"};  ///< 0 arcade, 1 simulator
inline constexpr IntKey TILT{"TILT"};                    ///< tilt gain, 1..3
inline constexpr IntKey GEAR{"GEAR"};                    ///< 0 automatic, 1 manual
inline constexpr IntKey DEFORM{"DEFORM"};                ///< 1: the body dents
inline constexpr IntKey CAM{"CAM"};                      ///< 1: touch look
inline constexpr IntKey HANDS{"HANDS"};                  ///< 1: hands on the wheel
inline constexpr IntKey BPAN{"BPAN"};                    ///< 1: the emblem
inline constexpr IntKey VIBRATOR{"VIBRATOR"};            ///< 1 on

// Picture and sound.
inline constexpr IntKey FILTERING{"FILTERING"};      ///< 1: anisotropic
inline constexpr IntKey FPS{"FPS"};                  ///< 1: vertical sync
inline constexpr IntKey TEXTURE{"TEXTURE"};          ///< quality, 1..3
inline constexpr IntKey DISTANCE{"DISTANCE"};        ///< view distance, 1..3
inline constexpr IntKey TERRAIN{"TERRAIN"};          ///< terrain quality, 1..3
inline constexpr IntKey GRASS{"GRASS"};              ///< 1: trees and grass
inline constexpr IntKey MOTION_BLUR{"MOTION_BLUR"};  ///< 1: the vintage filter
inline constexpr IntKey BLOOM{"BLOOM"};              ///< 1 on
inline constexpr IntKey RESOLUTION{"RESOLUTION"};    ///< render scale in percent, plus 10
inline constexpr IntKey RES_X{"RES_X"};              ///< the screen at first launch, pixels
inline constexpr IntKey RES_Y{"RES_Y"};
inline constexpr FloatKey MASTER_VOLUME{"MASTER_VOLUME"};  ///< 0..1
inline constexpr FloatKey ENGINE_VOLUME{"ENGINE_VOLUME"};  ///< 0..1
inline constexpr FloatKey RADIO_VOLUME{"RADIO_VOLUME"};    ///< 0..1
inline constexpr IntKey AUDIO_OUTPUT{"AUDIO_OUTPUT"};      ///< written by a migration, never read
inline constexpr IntKey AUDIO_QUALITY{"AUDIO_QUALITY"};    ///< likewise

// The world.
inline constexpr IntKey TRAFFIC{"TRAFFIC"};              ///< 1 on
inline constexpr IntKey POLICE{"POLICE"};                ///< 1 on
inline constexpr IntKey ANIMALS{"ANIMALS"};              ///< 1 on
inline constexpr IntKey STORY{"STORY"};                  ///< 1 on
inline constexpr IntKey LANGUAGE{"LANGUAGE"};            ///< LanguageCode
inline constexpr IntKey WEATHERS{"WEATHERS"};            ///< the menu's choice: WeatherCode - 1
inline constexpr IntKey MAP{"MAP"};                      ///< MapCode
inline constexpr IntKey AFTER_LOADING{"AFTER_LOADING"};  ///< 1: free ride was loaded by a map gate

// The garage.
inline constexpr IntKey COLOR{"COLOR"};    ///< paint
inline constexpr IntKey RIMS{"RIMS"};      ///< rim colour, 0..10
inline constexpr IntKey STYLE{"STYLE"};    ///< livery 1..26, or 0
inline constexpr IntKey BRELOK{"BRELOK"};  ///< charm, or 0

// What the player has been shown.
inline constexpr IntKey GDPR{"GDPR"};                ///< 1: the consent dialog was answered
inline constexpr IntKey GDPR_RESULT{"GDPR_RESULT"};  ///< 1: personalised adverts accepted
inline constexpr IntKey BANNER{"BANNER"};            ///< 1: the house banner was followed
inline constexpr IntKey REKL{"REKL"};                ///< 1: the house advert's button stays hidden
inline constexpr IntKey OPEN_PARK{"OPEN_PARK"};      ///< written by the ladder reset, never read
inline constexpr IntKey OPEN_DRIFT{"OPEN_DRIFT"};    ///< 1: the unlock was announced
inline constexpr IntKey OPEN_DRAG{"OPEN_DRAG"};      ///< likewise
inline constexpr IntKey OPEN_KESTREL{"OPEN_KESTREL"};  ///< 1: the truck game's page was opened
inline constexpr IntKey LAUNCH_FIRST_TIME{"LAUNCH_FIRST_TIME"};  ///< 1: the menu has started
inline constexpr IntKey PLAY_FIRST_TIME{
    "PLAY_FIRST_TIME"};  ///< 1: a play scene has; 2: the rate window was shown
inline constexpr IntKey PLAY_FIRST_RELEASE{"PLAY_FIRST_RELEASE"};  ///< 1: that migration ran

// Progress.
inline constexpr FloatKey PROGRESS{"PROGRESS"};        ///< percent
inline constexpr FloatKey XP{"XP"};                    ///< towards the next level, 0..1
inline constexpr IntKey PLAYER_LEVEL{"PLAYER_LEVEL"};  ///< from 1
inline constexpr IntKey MAX_SPEED{"MAX_SPEED"};        ///< the five upgrades, 0..9
inline constexpr IntKey BRAKE{"BRAKE"};
inline constexpr IntKey STEER{"STEER"};
inline constexpr IntKey ENGINE{"ENGINE"};
inline constexpr IntKey CARCAS{"CARCAS"};
inline constexpr IntKey WINTER_PAZL{"WINTER_PAZL"};          ///< puzzle pieces collected
inline constexpr IntKey DRIFT_BESTSCORE{"DRIFT_BESTSCORE"};  ///< the ice drift's record
inline constexpr FloatKey RALLY_REC{"RALLY_REC"};  ///< the rally mini-game's record, seconds
inline constexpr FloatKey RALLY_BESTMIN{"RALLY_BESTMIN"};  ///< and as it is shown
inline constexpr FloatKey RALLY_BESTSEC{"RALLY_BESTSEC"};
inline constexpr FloatKey RALLY_BESTMSEC{"RALLY_BESTMSEC"};
inline constexpr KeyFamily ZADANIE{"ZADANIE_"};     ///< 1: summer mission n is done
inline constexpr KeyFamily ZADANIE2{"_ZADANIE_"};   ///< on the second map
inline constexpr KeyFamily ZADANIE3{"__ZADANIE_"};  ///< on the winter map
inline constexpr KeyFamily BOOK{"BOOK"};            ///< 1: book n, 1..25, is found
inline constexpr KeyFamily PP{"PP"};                ///< 1: puzzle piece n, 0..29, is collected

}  // namespace keys

inline constexpr int kBookCount = 25;
inline constexpr int kPuzzlePieceCount = 30;

/// Adds to the progress percentage, without a flush.
inline void addProgress(float percent) { keys::PROGRESS.set(keys::PROGRESS.get() + percent); }

}  // namespace tamrin
