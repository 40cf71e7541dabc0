/*
 * Handles a book from pickup to menu page, and counts finished missions. Driving into a book saves
 * it, stops time and asks for a pause; closing its page asks for a resume and removes the book.
 * The menu reads the same saved keys to choose between a book's page and the not-found notice.
 */
#include "missions/books.h"

#include "data/tags.h"
#include "data/words.h"
#include "platform/scene/scene.h"

namespace tamrin {

namespace {

constexpr float kProgressPerBook = 0.4f;  // percent
constexpr float kAdvertRespite = 10;      // seconds

std::string chapterProgress(const KeyFamily& missions, int count) {
    int done = 0;
    for (int mission = 1; mission <= count; ++mission) done += missions[mission].get() == 1;
    return Words{"Story ", "Сюжет "}.current() + std::to_string(done) + " / " +
           std::to_string(count);
}

}  // namespace

void BOOK::onCreate() {
    if (keys::BOOK[ID].get() == 1) destroy(BOOK_JJ);
}

void BOOK::onTriggerEnter(Collider& other) {
    // While a pause is requested, a second collider of the car can't count the book twice.
    if (!isPlayer(other) || shared.BOOK.BOOK_PICKUP == kPauseRequested) return;
    addProgress(kProgressPerBook);
    keys::BOOK[ID].set(1);
    setTimeScale(0);
    audio::playOneShot(SND);
    shared.BOOK.BOOK_PICKUP = kPauseRequested;
    show(BOOK_OBJ);
}

void BOOK::CLOSE_BOOK() {
    hide(BOOK_OBJ);
    // The time scale, set to 0 on pickup, isn't restored here; this only asks for the resume.
    shared.BOOK.BOOK_PICKUP = kResumeRequested;
    shared.TIMER1.sec = kAdvertRespite;
    destroy(BOOK_JJ);
}

void BOOKS_MENU::onFirstFrame() {
    ID = 1;
    CHECK();
}

void BOOKS_MENU::turnTo(int book) {
    const bool exists = book >= 1 && book <= kBookCount;
    audio::playOneShot(exists ? CLICK : NO);
    if (!exists) return;
    ID = book;
    CHECK();
}

void BOOKS_MENU::CHECK() {
    CLEAR();
    KK->text = std::to_string(ID) + "/" + std::to_string(kBookCount);
    const bool found = keys::BOOK[ID].get() != 0;
    setShown(NOT_AV, !found);
    // Books count from 1 and pages from 0, so book 25 is BOOKS[24].
    setShown(BOOKS[size_t(ID - 1)], found);
}

void BOOKS_MENU::CLEAR() {
    for (const Ref<Object>& page : BOOKS) hide(page);
}

void CHECK_MISSIONS::onEnable() {
    MAP1_TXT->text = chapterProgress(keys::ZADANIE, 14);
    MAP2_TXT->text = chapterProgress(keys::ZADANIE2, 11);
    MAP3_TXT->text = chapterProgress(keys::ZADANIE3, 11);
}

}  // namespace tamrin
