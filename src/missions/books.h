#pragma once

// The collectible books, and the menu's view of what has been found and finished.

#include <array>

#include "data/keys.h"
#include "platform/audio/audio.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// A book in the world, on an object with a trigger. Driving into it pauses the game and shows its
/// page.
class BOOK : public Component {
public:
    int ID = 1;  ///< 1..25
    ClipPtr SND;
    WIRE(Object, BOOK_JJ);   ///< what goes once the book is found; the trigger must go with it
    WIRE(Object, BOOK_OBJ);  ///< its page

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void CLOSE_BOOK();
};

/// Pages through the books, found or not.
class BOOKS_MENU : public Component {
public:
    std::array<Ref<Object>, kBookCount> BOOKS;
    WIRE(Object, NOT_AV);  ///< shown for a book that has not been found
    WIRE(Text, KK);        ///< the page counter
    ClipPtr CLICK, NO;

    void onFirstFrame() override;
    void NEXT() { turnTo(ID + 1); }
    void PREV() { turnTo(ID - 1); }
    void CHECK();
    void CLEAR();

private:
    void turnTo(int book);

    int ID = 1;
};

/// Writes how many missions of each chapter are done, whenever it is shown.
class CHECK_MISSIONS : public Component {
public:
    WIRE(Text, MAP1_TXT);
    WIRE(Text, MAP2_TXT);
    WIRE(Text, MAP3_TXT);

    void onEnable() override;
};

}  // namespace tamrin
