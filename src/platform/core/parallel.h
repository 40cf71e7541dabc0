#pragma once

#include <functional>

namespace tamrin {

/// Calls job(0) to job(count - 1) on as many threads as there are cores, and waits for them all.
/// A job must not touch the scene, the log or any service.
void parallelFor(int count, const std::function<void(int)>& job);

}  // namespace tamrin
