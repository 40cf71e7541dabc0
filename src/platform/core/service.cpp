/*
 * Keeps a list of clean-up functions for each lifetime, filled as instances are made and emptied
 * from the back.
 */
#include "platform/core/service.h"

#include <vector>

#include "platform/core/random.h"

namespace tamrin {
namespace {

std::vector<void (*)()>& cleanUps(Lifetime lifetime) {
    static std::vector<void (*)()> lists[2];
    return lists[static_cast<int>(lifetime)];
}

}  // namespace

void detail::atEndOf(Lifetime lifetime, void (*cleanUp)()) {
    cleanUps(lifetime).push_back(cleanUp);
}

void endLifetime(Lifetime lifetime) {
    auto& list = cleanUps(lifetime);
    // An entry is removed before it runs and the list is tested anew, so an instance made during a
    // clean-up is ended too.
    while (!list.empty()) {
        const auto cleanUp = list.back();
        list.pop_back();
        cleanUp();
    }
}

Random& chance() { return service<Random>(); }

}  // namespace tamrin
