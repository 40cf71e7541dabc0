#pragma once

#include <string>

#include "data/blackboard.h"

namespace tamrin {

/// A text in both languages.
struct Words {
    std::string english;
    std::string russian;

    const std::string& current() const {
        return shared.MENU_MANAGER.LANGUNAGE == kRussian ? russian : english;
    }
};

}  // namespace tamrin
