#pragma once

#include "platform/ui/controls.h"

namespace tamrin {

/// The keychain setting: a dropdown for each language, whose option k is charm k.
class BRELOK_ : public Component {
public:
    WIRE(Object, RUS);
    WIRE(Object, ENG);
    WIRE(Dropdown, RUS_);
    WIRE(Dropdown, ENG_);

    void SAVE_BRELOK_RUS();
    void SAVE_BRELOK_ENG();

    void onEnable() override;
};

}  // namespace tamrin
