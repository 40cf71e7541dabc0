#pragma once

#include "platform/render/mesh_renderer.h"

namespace tamrin {

struct BatchOptions {
    float drawDistance = 1e9f;  ///< metres; small things need not be drawn from afar
    bool castsShadow = true;
    Color tint{};  ///< multiplies the vertex colours
    /// Metres. A plain stand-in takes over exactly where the detailed model's drawDistance ends, if
    /// both have the same transform.
    float drawFrom = 0;
};

/// Scenery that never moves, drawn merged by material and by cell of the ground plan. Cells are
/// merged only when they are first seen, so adding is cheap. Transforms are in world space.
class StaticBatch : public Component {
public:
    StaticBatch();
    ~StaticBatch() override;

    void add(MeshPtr mesh, MaterialPtr material, const Mat4& transform = Mat4{1},
             const BatchOptions& options = {});
    /// A mesh in world space that spreads far, such as paint on a yard, cut along the cells so
    /// that what is out of view is left out. Each triangle goes to the cell of its middle.
    void addSpread(const Mesh& mesh, const MaterialPtr& material, const BatchOptions& options = {});
    /// A mesh in world space that is made only when its bounds are first seen, and may be made
    /// again.
    void addLazy(const Bounds& bounds, std::function<Mesh()> make, MaterialPtr material,
                 const BatchOptions& options = {});

    void onEnable() override;
    void onDisable() override;

    struct Cells;
    Cells& cells() { return *cells_; }

private:
    std::unique_ptr<Cells> cells_;
};

}  // namespace tamrin
