#pragma once

// What the story puts on the screen. Each piece starts hidden.

#include "content/story/script.h"
#include "content/story/stage.h"
#include "missions/mission_engine.h"

namespace tamrin::story {

/// A phone for each message of the engine's chapter, built when it is first shown.
void addMessages(MissionEngine& engine, Object& panels, const Script& script);
/// The title, the badge and the flash.
void addAnnouncements(MissionEngine& engine, Object& hud);
Object& addGauge(Object& hud, const Gauge& gauge);
Object& addBanditBar(Object& hud);

}  // namespace tamrin::story
