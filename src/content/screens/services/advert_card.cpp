/*
 * Builds the full-screen advert card and keeps it moving. buildAdvertCard reads the current
 * showing, lays out the backdrop, dashes, car, words and buttons, and hands the moving pieces to
 * PosterMotion, which places them anew on each late frame from the elapsed time. The end of a
 * video and the corner button both lead to adverts::close.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/services/advert_art.h"
#include "content/screens/services/overlay.h"
#include "data/config.h"
#include "platform/online/adverts.h"

namespace tamrin {
namespace {

using namespace kit;

constexpr int kDashCount = 7;

/// Moves the car and the road's dashes. An advert that is not a video shows its first instant.
class PosterMotion : public OverlayPiece {
public:
    WIRE(Rect, car);
    Ref<Image> progress;
    std::vector<Ref<Rect>> dashes;

    void onCreate() override { onLateFrame(); }

    void onLateFrame() override {
        // The car and all kDashCount dashes must be set before this first runs, since they are
        // used without a check. Once the advert is closed it does nothing.
        const adverts::Showing* showing = adverts::showing();
        if (!showing) return;
        const float time = showing->video ? showing->elapsed : 0;
        car->offset = {50 * std::sin(time * 1.3f), 2 * std::sin(time * 17)};
        car->object().setLocalRotation(euler(0, 0, 3 * std::sin(time * 1.3f)));
        for (int i = 0; i < kDashCount; ++i) {
            const float travelled =
                std::fmod(time * 0.9f + static_cast<float>(i) / kDashCount, 1.0f);
            // The cube makes a dash creep at the horizon and rush near the viewer. Halfway through
            // its run nearness is 0.125: it has come an eighth of the way down and measures 2.75
            // by 8.75.
            const float nearness = travelled * travelled * travelled;
            dashes[i]->anchorMin =
                dashes[i]->anchorMax = {kVanishingX, kVanishingY * (1 - nearness)};
            dashes[i]->size = Vec2{22, 70} * nearness;
        }
        if (progress) progress->fill = clamp01(time / adverts::Showing::kVideoLength);
        if (time >= adverts::Showing::kVideoLength) adverts::close();
    }
};

void addWords(Object& card, const Poster& poster) {
    Slot column = at(kMidLeft, {470, 430}, {60, 10});
    badge(card, column.cutTop(84).at(kMidLeft, {84, 84}), poster.icon);
    label(card, column.cutTop(84, 4), poster.title.current(), kFigure.sized(64).left());
    label(card, column.cutTop(130), poster.slogan.current(),
          kBody.sized(30).left().top().shadowed());
    button(card, column.cutTop(kButtonHeight).cutLeft(270),
           {{"FOLLOW_ADVERT", [] { adverts::follow(config::STORE_PAGE); }},
            {"Learn more", "Подробнее"},
            Tone::Plain,
            "open_in_new"});
    label(card, at(kTopLeft, {420, 40}, {60, 30}),
          Words{"ADVERT  ·  TAMRIN", "РЕКЛАМА  ·  ТАМРИН"}.current(), kNote.left());
}

}  // namespace

void buildAdvertCard(Object& screen) {
    // An advert must be showing here; ServiceScreens calls this only when one is.
    const adverts::Showing& showing = *adverts::showing();
    const Poster& poster = posterNumber(showing.number);
    picture(screen, {}, posterBackdrop(poster)).blocksTouches = true;

    auto& motion = screen.add<PosterMotion>();
    for (int i = 0; i < kDashCount; ++i)
        motion.dashes.emplace_back(
            plate(screen, at(kCentre, {1, 1}), kWhite, 0).object().get<Rect>());
    // The lane holds the car's resting place, because PosterMotion overwrites the car's own
    // offset. Its 320 by 240 keeps the 4 by 3 shape of the car's texture.
    Object& lane =
        box(screen,
            Slot{}.share({kVanishingX, 0}, {kVanishingX, 0}).at(kBottom, {320, 240}, {170, 30}));
    motion.car = picture(lane, {}, posterCar(poster)).object().get<Rect>();
    // A still advert has no bar, so progress stays empty and PosterMotion tests it before use.
    if (showing.video) motion.progress = bar(screen, Slot{}.inset(60, 16).cutBottom(8));

    addWords(screen, poster);
    const Words leave = showing.video ? Words{"Skip", "Пропустить"} : Words{"Close", "Закрыть"};
    button(screen, at(kTopRight, {240, kButtonHeight}, {24, 24}),
           {{"CLOSE_ADVERT", adverts::close},
            leave,
            Tone::Main,
            showing.video ? "skip_next" : "close"});
}

}  // namespace tamrin
