/*
 * Builds one list of 26 identical designs on the first call and shares it.
 */
#include "content/art/car/liveries.h"

namespace tamrin {

std::span<const LiveryDesign> liveryDesigns() {
    static const std::vector<LiveryDesign> designs(
        26, [](Skin& skin) { skin.base(kWhite).stripes(0.04f, 0.24f, kBlack); });
    return designs;
}

}  // namespace tamrin
