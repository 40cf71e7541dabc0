/*
 * Shows short notices at the top of the screen, one card at a time. On each late frame Notices
 * collects new troubles from the store and new achievements from the games service, turns them
 * into entries of a shared queue, and runs the card of the front entry until its time is up. The
 * queue and the time left live in a service, while the card and its age belong to the component,
 * so a new component can carry on with a notice half shown.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/services/overlay.h"
#include "content/sound/sounds.h"
#include "data/achievement_texts.h"
#include "platform/online/games.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace tamrin {
namespace {

using namespace kit;

// The time in which a card fades in, and again in which it fades out. It drives alpha, not
// position.
constexpr float kSlideTime = 0.25f;  // seconds

struct Notice {
    std::string icon;
    Color tint;
    Words heading;
    Words detail;
    float secondsLeft;
};

/// A notice outlasts the scene in which it was raised.
struct PendingNotices {
    std::vector<Notice> queue;
};

Notice noticeOf(Store::Trouble trouble) {
    constexpr float kSeconds = 9;
    const Words damaged{"Your save was damaged", "Сохранение повреждено"};
    switch (trouble) {
        case Store::Trouble::RestoredFromCopy:
            return {"restore",
                    kBad,
                    damaged,
                    {"The copy from your last launch is in use.",
                     "Загружена копия с прошлого запуска."},
                    kSeconds};
        case Store::Trouble::StartedAfresh:
            return {"warning",
                    kBad,
                    damaged,
                    {"It has been kept aside, and a new game started.",
                     "Файл отложен, начата новая игра."},
                    kSeconds};
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        case Store::Trouble::CannotWrite: break;
    }
    return {"disc_full",
            kBad,
            {"Progress cannot be saved", "Не удаётся сохранить игру"},
            {"The disk is full or read-only.", "Диск заполнен или защищён от записи."},
            kSeconds};
}

Notice noticeOf(const std::string& achievement) {
    const auto texts = achievementTexts();
    // The id must be among achievementTexts(), as the entry found is read at once.
    return {"emoji_events",
            kAccent,
            std::ranges::find(texts, achievement, &AchievementText::id)->title,
            {"Achievement unlocked", "Получено достижение"},
            3.5f};
}

class Notices : public OverlayPiece {
public:
    void onLateFrame() override {
        std::vector<Notice>& queue = service<PendingNotices>().queue;
        for (const Store::Trouble trouble : store().takeTroubles())
            queue.push_back(noticeOf(trouble));
        while (const auto achievement = games::takeNotice())
            queue.push_back(noticeOf(*achievement));
        if (queue.empty()) return;

        // The reference is taken after the pushes, which may move the queue's storage, and is not
        // used after the erase. Time runs for the front notice alone; the others wait with theirs
        // whole.
        Notice& notice = queue.front();
        if (!card_) build([&] { show(notice); });
        age_ += realFrameTime();
        notice.secondsLeft -= realFrameTime();
        // The smaller of age and time left sets the fade: with kSlideTime at 0.25, a card 0.1
        // seconds old has alpha 0.4, and so has one with 0.1 seconds to go.
        card_->get<Rect>()->alpha = clamp01(std::min(age_, notice.secondsLeft) / kSlideTime);
        if (notice.secondsLeft > 0) return;
        destroy(card_);
        queue.erase(queue.begin());
    }

private:
    void show(const Notice& notice) {
        card_ = plate(object(), at(kTop, {520, 84}, {0, 104}), kPanel, 42).object();
        Slot rest = Slot{}.inset(12);
        badge(*card_, rest.cutLeft(60), notice.icon, notice.tint);
        label(*card_, rest.cutTop(32, 0), notice.heading.current(), kHeading.sized(26).left());
        label(*card_, rest, notice.detail.current(), kNote.left());
        // One component shows many cards in turn, so without this the second would appear at full
        // strength.
        age_ = 0;
        audio::playOneShot(clip(Sound::notice));
    }

    Ref<Object> card_;
    float age_ = 0;
};

}  // namespace

void addNotices(Object& canvas) { box(canvas).add<Notices>(); }

}  // namespace tamrin
