#pragma once

#include "data/ladders.h"
#include "platform/audio/audio.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// A level's button in the menu: shows its lock and its medal, and starts it.
class LevelTile : public Component {
public:
    LevelTile(Mode mode, int level) : ID(level), ladder_(ladderOf(mode)) {}

    ClipPtr CLOSED_SND, START_SND;
    int ID;  ///< 1..36
    WIRE(Image, MESTO_IMG);
    std::array<TexturePtr, 3> MESTO;  ///< the medals, gold first
    Ref<Object> lockMark;

    void SELECT_LEVEL();

    void onCreate() override;
    void onFirstFrame() override;

private:
    void raiseModeFlag() const;

    const Ladder& ladder_;
    int CLOSED = 1;  ///< as saved; a tile that has not read it yet cannot be started
    int PLACE = 0;
};

using LEVEL_ID = LevelTile;
using RACING_ID1 = LevelTile;
using DRIFT_ID = LevelTile;
using DRAG_ID = LevelTile;
using RALLY_ID = LevelTile;

}  // namespace tamrin
