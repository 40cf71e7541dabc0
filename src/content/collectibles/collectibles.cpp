/*
 * Places one map's books and puzzle pieces and builds the windows that go with them.
 * addCollectibles makes the single puzzle window first, then walks the plan's two lists, so a
 * collectible's number comes from its position there and not from the hideout's own id. Each book
 * gets a page window tied to the BOOK on its pickup, while the pieces share the puzzle window,
 * which holds one image per piece number.
 */
#include "content/collectibles/collectibles.h"

#include "content/art/scenery/beacons.h"
#include "content/collectibles/book_pages.h"
#include "content/collectibles/pictures.h"
#include "content/sound/sounds.h"
#include "missions/books.h"
#include "missions/puzzle.h"
#include "platform/physics/collider.h"

namespace tamrin {

using namespace kit;

namespace {

constexpr float kPickupRadius = 1.8f;  // metres

Object& addPickup(Object& parent, const std::string& name, const Hideout& hideout, Scenery model,
                  Color light) {
    Object& pickup = parent.addChild(name, hideout.spot);
    pickup.add<SphereCollider>(kPickupRadius, kUp).setTrigger(true);
    addHoveringModel(pickup, model, light);
    return pickup;
}

void addBook(Object& parent, Object& panels, const Hideout& hideout, int id) {
    Object& pickup = addPickup(parent, "book", hideout, Scenery::Book, rgb(0xffc838));
    // Added before the window, because the window's button is bound to this component.
    auto& book = pickup.add<BOOK>();
    const std::string number = std::to_string(id);
    const Window page = window(
        panels, "book page " + number,
        {{"The Tamrin Story: book " + number, "История «Тамрина»: книга " + number}, "menu_book"},
        {1060, 670}, {{ACTION(book, CLOSE_BOOK), {"Drive on", "Ехать дальше"}, Tone::Main}});
    fillBookPage(page.body, id);
    book.ID = id;
    book.SND = clip(Sound::book);
    book.BOOK_JJ = pickup;
    book.BOOK_OBJ = page.root;
}

void addPuzzleScreen(PlayScene& scene) {
    constexpr float kHeight = 480;
    const Window screen =
        window(scene.panels, "PUZZLE_IMG", {{"Winter puzzle", "Зимний пазл"}, "extension"},
               {kHeight * kPuzzleAspect + 56, 690});
    // Each cut takes a strip off its slot: the board is centred in what the foot leaves, and the
    // label gets what the button leaves.
    Slot rest;
    Slot foot = rest.cutBottom(kButtonHeight);
    button(screen.body, foot.cutRight(280),
           {ACTION(scene.game, CLOSE_PUZZLE), {"Drive on", "Ехать дальше"}, Tone::Main});
    scene.game.PUZZLE_FOUND = label(screen.body, foot, {}, kHeading.left());
    scene.game.PUZZLE_IMG = screen.root;

    Object& board =
        picture(screen.body, rest.at(kCentre, {kHeight * kPuzzleAspect, kHeight}), puzzleBoard())
            .object();
    const Vec2 grid{kPuzzleColumns, kPuzzleRows};
    for (int piece = 0; piece < kPuzzlePieceCount; ++piece) {
        // Pieces count from the top row but cells from the bottom, so the rows are flipped. Piece
        // 8 is in column 2 of the second row: cell {2, 3}. With knob room it spans 1.7/6 to 3.3/6
        // of the width, overlapping its neighbours.
        const Vec2 cell{piece % kPuzzleColumns, kPuzzleRows - 1 - piece / kPuzzleColumns};
        Image& image = picture(
            board,
            Slot{}.share((cell - kPuzzleKnobRoom) / grid, (cell + 1.f + kPuzzleKnobRoom) / grid),
            puzzlePiecePicture(piece));
        // Starts hidden, leaving just the outlines of the board to be seen.
        image.setEnabled(false);
        image.object().add<PUZZLE_PART>().ID = piece;
    }
}

}  // namespace

int firstBookOf(MapCode map) {
    // Must agree with the lists in hideouts.cpp: 10 books, then 8, give 1, 1 + 10 = 11 and 11 + 8
    // = 19.
    constexpr int kFirstBooks[] = {1, 11, 19};
    return kFirstBooks[map];
}

void addCollectibles(Object& parent, PlayScene& scene, const MapPlan& plan, MapCode map) {
    addPuzzleScreen(scene);
    int book = firstBookOf(map), piece = 0;
    for (const Hideout& hideout : plan.books) addBook(parent, scene.panels, hideout, book++);
    for (const Hideout& hideout : plan.puzzlePieces)
        addPickup(parent, "puzzle piece", hideout, Scenery::PuzzlePiece, rgb(0xa040ff))
            .add<PUZZLE_>()
            .ID = piece++;
}

}  // namespace tamrin
