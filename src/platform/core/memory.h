#pragma once

#include <malloc.h>

namespace tamrin {

/// Call once at start-up. A software renderer frees and takes megabytes in every frame, and handing
/// them back to the system each time makes heavy frames two to three times slower.
inline void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Otherwise each thread that ever painted a texture keeps a pool that no other can use.
    mallopt(M_ARENA_MAX, 1);
}

/// Hands back to the system what loading a scene needed only for a moment.
inline void returnFreedMemory() { malloc_trim(0); }

}  // namespace tamrin
