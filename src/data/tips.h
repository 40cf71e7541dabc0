#pragma once

#include <array>

#include "data/words.h"

namespace tamrin {

/// The loading panel's tips. The two lists grew apart, so a row need not say one thing twice.
extern const std::array<Words, 28> kTips;

}  // namespace tamrin
