/*
 * Checks that finds are counted once, survive a reload and show up in the screens that list them.
 * Each test builds a scene from a lambda, calls a component's trigger or button method directly,
 * and then reads the saved keys, the shared state and which objects are shown. Loading the same
 * lambda again stands for a later visit, where only the saved keys can tell a component what was
 * found.
 */
#include "data/tags.h"
#include "missions/books.h"
#include "missions/puzzle.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

class Collectibles : public EngineTest {
protected:
    // Calls the trigger handler directly with a new collider each time, so no physics step is
    // needed and only the tag tells a player from other traffic.
    static void touch(Component& pickup, const char* tag = kPlayerTag) {
        Object& toucher = Object::create("toucher");
        toucher.tag = tag;
        pickup.onTriggerEnter(toucher.add<SphereCollider>(1.0f));
    }
    static Text& text() { return Object::create("text").add<Text>(); }
    static Object& hidden() {
        Object& object = Object::create("hidden");
        object.setActive(false);
        return object;
    }
};

TEST_F(Collectibles, ABookCountsOnceAndOnlyForThePlayer) {
    Ref<Object> page;
    // Fills `page` from inside the load, because the hidden page belongs to the scene being built;
    // the second load replaces it.
    const auto scene = [&] {
        auto& book = Object::create("book").add<BOOK>();
        book.ID = 7;
        book.BOOK_JJ = book.object();
        book.BOOK_OBJ = page = hidden();
    };
    load(kFreeRideScene, scene);
    BOOK& book = *find<BOOK>();
    touch(book, kTrafficCarTag);
    EXPECT_FALSE(shown(page));

    touch(book);
    // The second touch must change nothing: progress stays at the 0.4 of a single book.
    touch(book);
    EXPECT_TRUE(shown(page));
    EXPECT_FLOAT_EQ(keys::PROGRESS.get(), 0.4f);
    EXPECT_EQ(shared.BOOK.BOOK_PICKUP, kPauseRequested);

    book.CLOSE_BOOK();
    EXPECT_FALSE(shown(page) || find<BOOK>());
    EXPECT_EQ(shared.BOOK.BOOK_PICKUP, kResumeRequested);
    EXPECT_EQ(shared.TIMER1.sec, 10);
    load(kFreeRideScene, scene);
    EXPECT_FALSE(find<BOOK>());
}

TEST_F(Collectibles, TheViewerShowsOnlyFoundPagesAndStopsAtBothEnds) {
    const auto isFound = [](int book) { return book % 5 == 0; };
    // Marks books 5, 10, 15, 20 and 25 as found.
    for (int book = 1; book <= kBookCount; ++book) keys::BOOK[book].set(isFound(book));
    load(kMenuScene, [] {
        auto& viewer = Object::create("viewer").add<BOOKS_MENU>();
        for (Ref<Object>& page : viewer.BOOKS) page = hidden();
        viewer.NOT_AV = hidden();
        viewer.KK = text();
    });
    BOOKS_MENU& viewer = *find<BOOKS_MENU>();
    // Already at the first page, so this must stay at 1. The loop likewise ends with a NEXT on
    // page 25, which must stay there.
    viewer.PREV();
    for (int book = 1; book <= kBookCount; ++book, viewer.NEXT()) {
        EXPECT_EQ(viewer.KK->text, std::to_string(book) + "/25");
        // The notice is the opposite of a found page: at book 5 it is hidden and BOOKS[4] is up,
        // at book 6 it is up and no page is.
        EXPECT_NE(shown(viewer.NOT_AV), isFound(book));
        for (int page = 1; page <= kBookCount; ++page)
            EXPECT_EQ(shown(viewer.BOOKS[page - 1]), page == book && isFound(book));
    }
    EXPECT_EQ(viewer.KK->text, "25/25");
}

TEST_F(Collectibles, TheStoryPanelCountsFinishedMissionsEachTimeItIsShown) {
    load(kMenuScene, [] {
        auto& panel = Object::create("story").add<CHECK_MISSIONS>();
        panel.MAP1_TXT = text();
        panel.MAP2_TXT = text();
        panel.MAP3_TXT = text();
    });
    CHECK_MISSIONS& panel = *find<CHECK_MISSIONS>();
    EXPECT_EQ(panel.MAP1_TXT->text, "Story 0 / 14");
    for (const int mission : {1, 14}) keys::ZADANIE[mission].set(1);
    // Only the value 1 counts as finished, so this 2 leaves the second map at 0 of 11.
    keys::ZADANIE2[3].set(2);
    keys::ZADANIE3[11].set(1);
    shared.MENU_MANAGER.LANGUNAGE = kRussian;
    // The panel counts and picks its language when it is shown, so it has to be hidden and shown
    // again to pick up the new keys.
    hide(panel.object());
    show(panel.object());
    EXPECT_EQ(panel.MAP1_TXT->text, "Сюжет 2 / 14");
    EXPECT_EQ(panel.MAP2_TXT->text, "Сюжет 0 / 11");
    EXPECT_EQ(panel.MAP3_TXT->text, "Сюжет 1 / 11");
}

TEST_F(Collectibles, APieceIsKeptForGoodAndShowsItsPartOfThePicture) {
    Ref<Object> screen;
    const auto scene = [&] {
        Object::create("piece").add<PUZZLE_>().ID = 1;
        screen = hidden();
        // Two parts tell the piece's ID from a mere count: with piece 1 found, part 1 must light
        // up and part 0 must stay dark.
        for (const int id : {0, 1}) {
            Object& part = screen->addChild("part");
            part.add<Image>().setEnabled(false);
            part.add<PUZZLE_PART>().ID = id;
        }
    };
    load(kFreeRideScene, scene);
    touch(*find<PUZZLE_>());
    EXPECT_EQ(keys::WINTER_PAZL.get(), 1);

    load(kFreeRideScene, scene);
    EXPECT_FALSE(find<PUZZLE_>());
    show(screen);
    EXPECT_EQ(shared.GAME_MANAGER.PZ, 1);
    EXPECT_FALSE(screen->children()[0]->get<Image>()->enabled());
    EXPECT_TRUE(screen->children()[1]->get<Image>()->enabled());
}

}  // namespace
}  // namespace tamrin
