#pragma once

// What the car can wear.

#include <array>
#include <optional>

#include "data/achievements.h"
#include "data/words.h"
#include "platform/core/color.h"

namespace tamrin {

/// The paints in the order of the saved "COLOR".
enum PaintId : int {
    WHITE_TEX,
    BLACK_TEX,
    BLUE_TEX,
    DARK_BLUE_TEX,
    DARK_GREEN_TEX,
    FIOLET_TEX,
    GREEN_TEX,
    ORANGE_TEX,
    PINK_TEX,
    RED_TEX,
    YELLOW_TEX,
};

inline constexpr int kPaintCount = 11;
inline constexpr int kRimCount = 11;
inline constexpr int kLiveryCount = 26;

/// The paint that a saved "COLOR" shows, if any. Old saves may hold 11, which is red again.
std::optional<PaintId> paintOf(int savedIndex);

struct Swatch {
    const char* handler;  ///< the garage button that chooses it; some are misnamed
    Color color;
};

/// By PaintId.
extern const std::array<Swatch, kPaintCount> kPaints;
/// By the saved "RIMS".
extern const std::array<Swatch, kRimCount> kRims;

/// What keeps a livery locked.
struct LiveryLock {
    enum class Kind { Level, Progress, PuzzlePieces };

    Kind kind;
    const char* levelKey;  ///< the lock key of the level that must be open
    int needed;            ///< percent or pieces

    bool holds() const;
};

struct Livery {
    const char* texture;  ///< the name of its texture
    Words name;
    LiveryLock lock;
    Words condition;
    std::optional<Achievement> achievement{};  ///< for wearing it
};

/// The saved "STYLE" n, from 1, is entry n - 1.
extern const std::array<Livery, kLiveryCount> kLiveries;

}  // namespace tamrin
