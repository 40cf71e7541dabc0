/*
 * Plays the adverts of both networks through one shared Provider, which holds at most one
 * presentation. Calls such as load, show and close do not run the game's callbacks themselves but
 * queue them in due, and adverts::update runs them once a frame. The queue holds weak handles to a
 * UnitAdvert's state, so an advert destroyed meanwhile gets no more events.
 */
#include "platform/online/adverts.h"

#include <optional>

#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace tamrin {

struct UnitAdvert::State {
    Kind kind;
    std::string unitId;
    Events events{};
    AdvertRequest request{};
    bool loaded = false;
};

namespace {

using AdvertHandle = std::weak_ptr<UnitAdvert::State>;

struct Presentation {
    adverts::Showing showing;
    std::function<void(bool watched)> ended;
    AdvertHandle advert;
    // Keeps the game suspended for as long as the presentation exists, so resetting current is
    // enough to end it.
    Suspension suspension;
};

struct Provider {
    bool adUnitsStarted = false;
    bool placementsStarted = false;
    int shown = 0;
    std::optional<Presentation> current;
    std::vector<std::function<void()>> due;

    void present(adverts::Showing showing, std::function<void(bool)> ended,
                 AdvertHandle advert = {}) {
        showing.number = shown++;
        current.emplace();
        current->showing = std::move(showing);
        current->ended = std::move(ended);
        current->advert = std::move(advert);
    }
};

Provider& provider() { return service<Provider>(); }

/// The state is held for the call, since the handler may destroy its advert.
template <class Event, class... Args>
void raise(const AdvertHandle& advert, Event UnitAdvert::Events::*event, Args... args) {
    // The handler is looked up when the event runs, so one set after this call is still used and
    // an unset one is skipped.
    provider().due.emplace_back([=] {
        if (const auto state = advert.lock(); state && state->events.*event)
            (state->events.*event)(args...);
    });
}

}  // namespace

UnitAdvert::UnitAdvert(Kind kind, std::string unitId)
    : state_(std::make_shared<State>(State{kind, std::move(unitId)})) {}

UnitAdvert::Events& UnitAdvert::events() { return state_->events; }

bool UnitAdvert::loaded() const { return state_->loaded; }

void UnitAdvert::load(AdvertRequest request) {
    state_->request = std::move(request);
    // Decided when the queue runs, so a start made in between still counts. The outcome is queued
    // in turn and is heard one update later.
    provider().due.emplace_back([advert = AdvertHandle{state_}] {
        const auto state = advert.lock();
        if (!state) return;
        state->loaded = provider().adUnitsStarted && !state->unitId.empty() && device::online();
        raise(advert, state->loaded ? &Events::loaded : &Events::failedToLoad);
    });
}

void UnitAdvert::show() {
    const AdvertHandle advert = state_;
    if (!state_->loaded || provider().current) return raise(advert, &Events::failedToShow);
    state_->loaded = false;
    const bool rewarded = state_->kind == Kind::Rewarded;
    const auto ended = [=](bool watched) {
        // Queued ahead of closed, so that the game has the reward by the time it hears of the
        // closing.
        if (rewarded && watched) raise(advert, &Events::earnedReward, 1, std::string{"reward"});
        raise(advert, &Events::closed);
    };
    provider().present({state_->unitId, state_->request, rewarded}, ended, advert);
    raise(advert, &Events::opening);
}

void startAdUnits(const std::string& applicationId) {
    provider().adUnitsStarted = !applicationId.empty();
}

void placements::start(const std::string& gameId) {
    provider().placementsStarted = !gameId.empty();
}

bool placements::ready(const std::string& placement) {
    return provider().placementsStarted && !placement.empty() && device::online() &&
           !provider().current;
}

void placements::show(const std::string& placement, std::function<void(Result)> ended) {
    const auto report = [ended = std::move(ended)](Result result) {
        if (ended) provider().due.emplace_back([=] { ended(result); });
    };
    // Also fails while another advert is up, since ready() then says no.
    if (!ready(placement)) return report(Result::Failed);
    provider().present({placement, {}, true},
                       [=](bool watched) { report(watched ? Result::Finished : Result::Skipped); });
}

namespace adverts {

const Showing* showing() { return provider().current ? &provider().current->showing : nullptr; }

void close() {
    std::optional<Presentation>& current = provider().current;
    if (!current) return;
    // Has to come before the reset, which destroys this function and the elapsed time. At 7.9 s a
    // video counts as skipped, at 8 s as watched.
    current->ended(current->showing.elapsed >= Showing::kVideoLength);
    current.reset();
}

void follow(const std::string& url) {
    if (!provider().current) return;
    // A placement has no advert handle, so for one this event reaches no handler.
    raise(provider().current->advert, &UnitAdvert::Events::leavingApp);
    device::openUrl(url);
}

void update() {
    Provider& local = provider();
    if (local.current) local.current->showing.elapsed += realFrameTime();
    // The queue is emptied before its events run, since they may add to it; what they add waits
    // for the next update.
    for (const auto& event : std::exchange(local.due, {})) event();
}

}  // namespace adverts
}  // namespace tamrin
