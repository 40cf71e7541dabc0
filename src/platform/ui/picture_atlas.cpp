#include "platform/ui/picture_atlas.h"

#include <algorithm>
#include <utility>

namespace tamrin::ui {
namespace {

constexpr int kShelfStep = 16;  // texels; shelf heights are multiples of this

int roundedUp(int value, int step) { return (value + step - 1) / step * step; }

/// The picture in a block of `size`, its edge repeated out to the block's.
Bitmap rimmed(const Bitmap& picture, glm::ivec2 size) {
    Bitmap block{size.x, size.y};
    block.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            block.at(x, y) = picture.at(std::clamp(x - PictureAtlas::kRim, 0, picture.width - 1),
                                        std::clamp(y - PictureAtlas::kRim, 0, picture.height - 1));
    return block;
}

/// The share of the picture within which filtering, at every level kept, can reach a texel that is
/// not clear.
std::pair<Vec2, Vec2> seenPart(const Bitmap& picture) {
    glm::ivec2 low{picture.width, picture.height}, high{0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y).a > 0) {
                low = glm::min(low, glm::ivec2{x, y});
                high = glm::max(high, glm::ivec2{x + 1, y + 1});
            }
    if (high.x <= low.x) return {Vec2{0}, Vec2{0}};
    const glm::ivec2 size{picture.width, picture.height};
    const int reach = PictureAtlas::kRim + 1;  // texels of the full size
    // A side that reaches the picture's own edge is left as it is: its soft edge lies beyond.
    constexpr float kFar = 1e6f;
    Vec2 seenLow = Vec2{low - reach} / Vec2{size}, seenHigh = Vec2{high + reach} / Vec2{size};
    for (int axis = 0; axis < 2; ++axis) {
        if (seenLow[axis] <= 0) seenLow[axis] = -kFar;
        if (seenHigh[axis] >= 1) seenHigh[axis] = kFar;
    }
    return {seenLow, seenHigh};
}

}  // namespace

void PictureAtlas::beginFrame() {
    ++frame_;
    crowded_ = false;
}

bool PictureAtlas::wantsClearing() const {
    return crowded_ && std::ranges::any_of(held_, [&](const auto& held) {
               return held.second.entry &&
                      (held.second.frame != frame_ || held.second.source.expired());
           });
}

void PictureAtlas::clear() {
    // Those too large stay known as such, so that they are not painted again to find that out.
    std::erase_if(held_, [](const auto& held) {
        return held.second.entry || !held.second.tooLarge || held.second.source.expired();
    });
    shelves_.clear();
    uploads_.clear();
}

std::optional<PictureAtlas::Entry> PictureAtlas::place(const TexturePtr& picture) {
    if (!picture || picture->wrap == Wrap::Repeat) return std::nullopt;
    if (const auto found = held_.find(picture.get());
        found != held_.end() && !found->second.source.expired()) {
        found->second.frame = frame_;
        return found->second.entry;
    }
    Bitmap bitmap = picture->paint();
    if (bitmap.pixels.empty()) bitmap = {1, 1, {Rgba8{}}};
    Held& held = held_[picture.get()] = {picture, std::nullopt, frame_};
    held.tooLarge = bitmap.width > kLargest.x || bitmap.height > kLargest.y;
    if (!held.tooLarge) held.entry = add(bitmap);
    crowded_ |= !held.tooLarge && !held.entry;
    return held.entry;
}

PictureAtlas::Shelf* PictureAtlas::shelfFor(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= size.y && shelf.height <= 2 * size.y &&
            shelf.used + size.x <= kSize.x && (!best || shelf.height < best->height))
            best = &shelf;
    if (best) return best;
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const int height = roundedUp(size.y, kShelfStep);
    if (top + height > kSize.y) return nullptr;
    return &shelves_.emplace_back(Shelf{top, height, 0});
}

std::optional<PictureAtlas::Entry> PictureAtlas::add(const Bitmap& bitmap) {
    // Whole blocks of the smallest level's texels, so that no level mixes two pictures.
    const glm::ivec2 size{bitmap.width, bitmap.height};
    const glm::ivec2 block{roundedUp(size.x + 2 * kRim, kRim), roundedUp(size.y + 2 * kRim, kRim)};
    Shelf* shelf = shelfFor(block);
    if (!shelf) return std::nullopt;
    const glm::ivec2 corner{shelf->used, shelf->top};
    shelf->used += block.x;

    Upload& upload = uploads_.emplace_back(Upload{corner});
    upload.levels.push_back(rimmed(bitmap, block));
    while (std::ssize(upload.levels) < kLevels)
        upload.levels.push_back(halved(upload.levels.back()));
    const Vec2 low = Vec2{corner + kRim};
    const auto [seenLow, seenHigh] = seenPart(bitmap);
    return Entry{low / Vec2{kSize}, (low + Vec2{size}) / Vec2{kSize}, size, seenLow, seenHigh};
}

}  // namespace tamrin::ui
