#pragma once

#include <malloc.h>

namespace tamrin {

/// Blocks at least this large are mapped for themselves and handed back when freed, so that no
/// thread's memory pool keeps the textures that it painted.
inline constexpr int kMappedBlockBytes = 256 << 10;

/// Call once at start-up. A software renderer frees and takes megabytes in every frame, and handing
/// the freed top of a pool back to the system each time makes heavy frames two to three times
/// slower. Each thread may have a pool of its own, so that threads that allocate much at once, such
/// as a shader compiler's, do not wait for each other.
inline void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

/// Hands back to the system what loading a scene needed only for a moment.
inline void returnFreedMemory() { malloc_trim(0); }

}  // namespace tamrin
