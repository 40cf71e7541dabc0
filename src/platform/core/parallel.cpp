/*
 * The threads draw indices from one shared counter, so a slow job does not hold up others that
 * were dealt out in advance.
 */
#include "platform/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tamrin {

void parallelFor(int count, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    // Starts at 1 because the caller works too, and does everything if the core count is reported
    // as 0. The threads join when `workers` is destroyed, before the counter they share.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
}

}  // namespace tamrin
