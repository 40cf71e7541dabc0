#pragma once

#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// Puts a paint or a livery on a car's body.
void paintBody(MeshRenderer& body, const TexturePtr& skin);

/// The livery window: pages through the liveries on a car of its own.
class STYLES_SELECT : public Component {
public:
    int ID = 0;                        ///< the entry of kLiveries that is shown
    std::vector<TexturePtr> liveries;  ///< as kLiveries
    WIRE(MeshRenderer, CAR_OBJ);
    WIRE(Object, CLOSED_WIN);  ///< must cover the accept button, which tests no lock
    WIRE(Text, CLOSED_TEXT);
    WIRE(Text, NAME);
    WIRE(Text, NAME2);
    ClipPtr SELECT, CLICK, NOT_AVIABLE;

    void NEXT() { turnPage(1); }
    void PREV() { turnPage(-1); }
    void ACCEPT_SKIN();

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    void turnPage(int step);
    void UPDATE_UNLOCK();
    void SELECT_SKIN();
};

}  // namespace tamrin
