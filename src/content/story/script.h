#pragma once

// The words of the story.

#include "content/screens/kit/kit.h"

namespace tamrin::story {

struct Letter {
    kit::Sender from;
    Words text;
    Words reply{};     ///< on its button; empty for the usual word
    Words shortcut{};  ///< on the second button, where the chapter's table has one
};

struct Script {
    Letter intro;
    std::vector<std::vector<Letter>> missions;  ///< in the order of the chapter's table
};

Script summerScript();
Script secondScript();
Script winterScript();

}  // namespace tamrin::story
