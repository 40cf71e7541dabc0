#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace tamrin::ui {

/// The UI's pictures side by side in one texture, so that a screen of them is drawn at once. Each
/// keeps a rim of its own edge, wide enough for its smaller levels too, so that filtering shows it
/// as if it were clamped on its own. Pictures that repeat or will not fit are left to be drawn one
/// by one.
class PictureAtlas {
public:
    static constexpr glm::ivec2 kSize{2048, 1024};   ///< texels
    static constexpr int kLevels = 4;                ///< the full size and three halvings
    static constexpr int kRim = 1 << (kLevels - 1);  ///< texels round each picture
    /// Texels; a larger picture is drawn alone, as it would crowd out the rest.
    static constexpr glm::ivec2 kLargest = kSize / 2;

    struct Entry {
        Vec2 uvLow{0}, uvHigh{0};  ///< the picture's own texels, in the atlas
        glm::ivec2 size{0};        ///< texels
        /// Round the texels that are not clear, in the picture's own uv: the rest draws nothing.
        Vec2 seenLow{0}, seenHigh{1};
    };
    /// A picture's levels, to go to the atlas's texture at `corner`.
    struct Upload {
        glm::ivec2 corner{0};  ///< of the full size's level, in texels
        std::vector<Bitmap> levels;
    };

    /// Paints and adds the picture if it is new. Empty if it is to be drawn alone.
    std::optional<Entry> place(const TexturePtr& picture);
    /// Starts a frame's gathering.
    void beginFrame();
    /// A picture found no room in this frame, while some room is held by pictures that it did not
    /// show: clearing and gathering again will do better.
    bool wantsClearing() const;
    void clear();

    std::vector<Upload> takeUploads() { return std::exchange(uploads_, {}); }

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };
    struct Held {
        std::weak_ptr<const Texture> source;
        std::optional<Entry> entry;  ///< empty: drawn alone
        int frame = 0;               ///< the last one that showed it
        bool tooLarge = false;
    };

    Shelf* shelfFor(glm::ivec2 size);
    std::optional<Entry> add(const Bitmap& bitmap);

    std::unordered_map<const Texture*, Held> held_;
    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    int frame_ = 0;
    bool crowded_ = false;  ///< a picture found no room in this frame
};

}  // namespace tamrin::ui
