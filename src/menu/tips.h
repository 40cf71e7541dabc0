#pragma once

#include "platform/scene/component.h"

namespace tamrin {

/// Writes one tip, drawn by chance, into its object's text.
class SOVET : public Component {
public:
    int GFG = 0;  ///< the tip drawn
    std::string text;

    void onCreate() override;
};

}  // namespace tamrin
