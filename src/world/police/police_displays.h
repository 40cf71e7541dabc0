#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// On the image of the arrest bar.
class POLICE_UI : public Component {
public:
    void onFirstFrame() override;
    void onLateFrame() override;
};

/// On the text of the fine, which is drawn once.
class police_money : public Component {
public:
    void onLateFrame() override;

private:
    int money2 = 0;  ///< roubles; 0 until drawn
};

}  // namespace tamrin
