#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace tamrin {

/// The picture on a book's page (1..25), 4 wide to 3 high.
TexturePtr bookPicture(int book);

inline constexpr int kPuzzleColumns = 6, kPuzzleRows = 5;
inline constexpr float kPuzzleAspect = 1.6f;
/// How far a piece's picture reaches beyond its cell on each side, for its knobs, in cells.
inline constexpr float kPuzzleKnobRoom = 0.3f;

/// The outlines of all the pieces.
TexturePtr puzzleBoard();
/// Pieces are numbered in reading order, from 0.
TexturePtr puzzlePiecePicture(int piece);

}  // namespace tamrin
