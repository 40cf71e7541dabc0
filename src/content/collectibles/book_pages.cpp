/*
 * Lays out the pages of the collectible books and the window that leafs through them.
 * addBookViewer puts a row of controls at the bottom, then stacks one page for each book and a
 * single "not found" page in the space above, all hidden. The viewer component gets references to
 * them, so showing a book needs no new layout. fillBookPage does one page from bookText and
 * bookPicture, and can also be used outside the viewer.
 */
#include "content/collectibles/book_pages.h"

#include "content/collectibles/book_texts.h"
#include "content/collectibles/pictures.h"
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "missions/books.h"

namespace tamrin {

using namespace kit;

namespace {

constexpr Color kPaper = rgb(0xf7f0de), kPrint = rgb(0x2c2620), kRubric = rgb(0xb8322a);

// One page stands in for any book that is not found yet. The parts are placed from the centre: the
// icon covers 15 to 125, the heading -47 to -3 and the hint -117 to -53, so a larger size for one
// of them needs a new offset for its neighbours.
Object& missingPage(Object& body, Slot slot) {
    Object& page = hiddenBox(body, slot, "NOT_AV");
    plate(page, {}, kWell);
    icon(page, at(kCentre, {110, 110}, {0, 70}), "lock", kDimInk);
    caption(page, at(kCentre, {760, 44}, {0, -25}),
            {"This book has not been found yet", "Эта книга ещё не найдена"}, kHeading);
    caption(page, at(kCentre, {760, 64}, {0, -85}),
            {"Look for a golden light off the road in free ride.",
             "В свободной езде ищите золотой свет в стороне от дороги."},
            kBody.in(kDimInk));
    return page;
}

}  // namespace

// The book is counted from 1 to kBookCount, as in bookText and bookPicture.
void fillBookPage(Object& area, int book) {
    const BookText& text = bookText(book);
    plate(area, {}, kPaper);
    // Each cut takes its piece out of the slot and leaves the remainder, so the order of the cuts
    // is the layout. An area of 900 by 420 leaves 852 by 372 inside the inset. The left column
    // takes 400 and a gap of 30, and the text gets the other 422. Below the title, 372 - 48 - 8 =
    // 316 remain for the story.
    Slot rest = Slot{}.inset(24);
    // The column is 370 high: 300 for the picture, a gap of 8, and 62 for the year. 400 by 300 is
    // also the shape that bookPicture paints, so the picture is not stretched.
    Slot left = rest.cutLeft(400, 30).at(kCentre, {400, 370});
    picture(area, left.cutTop(300, 8), bookPicture(book), 10);
    label(area, left, std::to_string(text.year), kTitle.in(kRubric));
    caption(area, rest.cutTop(48, 8), text.title, kHeading.sized(36).left().in(kRubric));
    caption(area, rest, text.story, kBody.sized(28).left().top().in(kPrint));
}

void addBookViewer(Object& body) {
    auto& viewer = body.add<BOOKS_MENU>();
    viewer.CLICK = clip(Sound::click);
    viewer.NO = clip(Sound::refusal);
    Slot pages;
    // Cut before a page is placed, since it shortens the slot that the pages then share. Otherwise
    // they would lie under the buttons.
    const Slot controls = pages.cutBottom(kButtonHeight).at(kCentre, {460, kButtonHeight});
    iconButton(body, controls.column(0, 3), ACTION(viewer, PREV), "chevron_left", Tone::Plain).key =
        Key::Left;
    viewer.KK = label(body, controls.column(1, 3), "1/25", kHeading);
    iconButton(body, controls.column(2, 3), ACTION(viewer, NEXT), "chevron_right", Tone::Plain)
        .key = Key::Right;
    // Uses the same slot as the book pages and starts hidden like them, so it can take the place
    // of any one of them.
    viewer.NOT_AV = missingPage(body, pages);
    for (int book = 1; book <= kBookCount; ++book) {
        Object& page = hiddenBox(body, pages, "page " + std::to_string(book));
        fillBookPage(page, book);
        // Books are counted from 1 but the array from 0: book 1 goes to entry 0. The page is
        // already filled here, so the viewer has only to show and hide it.
        viewer.BOOKS[size_t(book - 1)] = page;
    }
}

}  // namespace tamrin
