#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace tamrin {

/// A part of a texture; (0, 0) is its top left.
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    Vec2 at(Vec2 unit) const { return min + unit * (max - min); }
    /// One cell of an atlas, less a `margin` (a share of the cell) that keeps its neighbours from
    /// bleeding in.
    static UvRect cell(int column, int row, int columns, int rows, float margin = 0.02f);
    /// A single spot, for parts that take their colour from the vertices alone.
    static UvRect point(Vec2 uv) { return {uv, uv}; }
};

/// The faces of a box, to be combined with `|` and `& ~`.
namespace face {
inline constexpr unsigned left = 1, right = 2, bottom = 4, top = 8, back = 16,
                          front = 32;  // -x +x -y +y -z +z
inline constexpr unsigned walls = left | right | back | front;
inline constexpr unsigned standing = walls | top;
inline constexpr unsigned all = standing | bottom;
}  // namespace face

enum class Shading { Smooth, Flat };
enum class Ends { Closed, Open };

/// Builds a mesh from shapes. Each shape takes the current transform, colour and texture mapping.
///
///     MeshBuilder mesh;
///     mesh.color(rgb(0x8a5a2b)).box({0, 0.5f, 0}, {1, 1, 1});
///     {
///         auto lid = mesh.at({0, 1, 0}, {-30, 0, 0});
///         mesh.bevelBox({0, 0, 0}, {1, 0.1f, 1}, 0.02f);
///     }
///     return mesh.share();
///
/// Lengths are metres and angles degrees. Corners go clockwise as seen from outside. Mirroring
/// transforms are fine.
class MeshBuilder {
public:
    /// Puts back the transform, colour and mapping when it ends.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& transform) : builder_(builder) {
            builder.push().transform(transform);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { builder_.pop(); }

    private:
        MeshBuilder& builder_;
    };

    /// A place in the mesh, for working on everything added after it.
    struct Mark {
        std::size_t vertex;
        std::size_t index;
    };

    // State.
    Scope scope() { return {*this, Mat4(1)}; }
    Scope at(Vec3 position, Vec3 angles = Vec3(0), Vec3 scale = Vec3(1));
    MeshBuilder& push();
    MeshBuilder& pop();
    MeshBuilder& translate(Vec3 offset);
    MeshBuilder& rotate(Vec3 angles);
    MeshBuilder& scale(Vec3 factors);
    MeshBuilder& transform(const Mat4& matrix);
    MeshBuilder& color(Color value);
    /// Stretches this part of the texture over each face or surface. The whole texture is the
    /// default.
    MeshBuilder& uv(UvRect rect);
    /// Repeats the texture every so many metres: upright on walls, up the slope on roofs, north-up
    /// on floors.
    MeshBuilder& worldUv(Vec2 metresPerTile);
    MeshBuilder& worldUv(float metresPerTile) { return worldUv(Vec2(metresPerTile)); }

    // Raw access. The vertex gets the transform and the colour; `uv` is taken as it is.
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv);
    MeshBuilder& index(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // Flat faces.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// A rectangle that looks along `normal`: upright, or with its top towards +z when it looks up
    /// or down.
    MeshBuilder& panel(Vec3 centre, Vec2 size, Vec3 normal);
    /// A flat outline, convex or not.
    MeshBuilder& polygon(const std::vector<Vec3>& corners);
    MeshBuilder& disc(Vec3 centre, float radius, Vec3 normal, int segments = 12);

    // Solids.
    MeshBuilder& box(Vec3 centre, Vec3 size, unsigned faces = face::all);
    /// 44 triangles, whose edges catch the light as if they were rounded.
    MeshBuilder& bevelBox(Vec3 centre, Vec3 size, float bevel);
    /// Stands on `base`; the sizes are (x, z) and `lean` shifts the top. A top size of 0 makes a
    /// ridge or a tip.
    MeshBuilder& taperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height,
                            Vec2 lean = Vec2(0));
    /// A bar with a `section` of (width, height).
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int segments = 10,
                          Ends ends = Ends::Closed);
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int segments = 10,
                      Ends ends = Ends::Closed);
    MeshBuilder& sphere(Vec3 centre, Vec3 radii, int segments = 10, int rings = 6);
    MeshBuilder& sphere(Vec3 centre, float radius, int segments = 10, int rings = 6);
    /// Lies flat, round the y axis; `thickness` is the radius of its tube.
    MeshBuilder& torus(Vec3 centre, float radius, float thickness, int segments = 16,
                       int sides = 6);
    MeshBuilder& tube(const std::vector<Vec3>& path, float radius, int sides = 6,
                      Ends ends = Ends::Closed);
    /// A tube with a radius for each point of its path: limbs, branches, horns.
    MeshBuilder& taperedTube(const std::vector<Vec3>& path, const std::vector<float>& radii,
                             int sides = 6, Ends ends = Ends::Closed);
    /// Turns a profile of (radius, y), listed from the bottom up, round the y axis. Give a point
    /// twice for a crease.
    MeshBuilder& lathe(const std::vector<Vec2>& profile, int segments = 12,
                       Shading shading = Shading::Smooth);
    /// Pushes an outline of (x, y), in either order, along z.
    MeshBuilder& extrude(const std::vector<Vec2>& outline, float fromZ, float toZ,
                         Ends ends = Ends::Closed);
    /// Skins closed rings of equal size, in either order. The texture's u goes round and its v
    /// along.
    MeshBuilder& loft(std::vector<std::vector<Vec3>> rings, Shading shading = Shading::Smooth,
                      Ends ends = Ends::Closed);
    /// An open sheet through rows of points: as seen from its front, rows from the top down, each
    /// from left to right.
    MeshBuilder& sheet(const std::vector<std::vector<Vec3>>& rows,
                       Shading shading = Shading::Smooth);
    /// Adds a finished mesh, with its own uvs and its colours multiplied by the current one.
    MeshBuilder& append(const Mesh& other);

    // Working on what was added since a mark; by default on everything.
    Mark mark() const { return {mesh_.vertices.size(), mesh_.indices.size()}; }
    /// Adds the mirror image in the current transform's x = 0 plane.
    MeshBuilder& mirrorX(Mark since = {});
    /// Adds the back of every face.
    MeshBuilder& doubleSide(Mark since = {});
    /// Shades as one surface the faces that meet at less than `creaseAngle`.
    MeshBuilder& smoothNormals(float creaseAngle = 60, Mark since = {});
    /// Changes the finished vertices: bending, projecting uvs, painting.
    MeshBuilder& edit(const std::function<void(Vertex&)>& change, Mark since = {});
    /// Baked shadow: multiplies colours by `brightness` at height `fromY`, fading to no change at
    /// `toY`.
    MeshBuilder& darken(float fromY, float toY, float brightness, Mark since = {});

    bool empty() const { return mesh_.indices.empty(); }
    std::size_t triangleCount() const { return mesh_.indices.size() / 3; }
    const Mesh& mesh() const { return mesh_; }
    /// Both hand over the mesh and leave the builder empty.
    Mesh build();
    MeshPtr share() { return shareMesh(build()); }

private:
    struct State {
        Mat4 transform{1};
        glm::mat3 normalTransform{1};
        bool mirrored = false;
        Rgba8 color{255, 255, 255, 255};
        UvRect rect;
        Vec2 metresPerTile{0};  ///< 0 while `rect` is in use
    };

    Vec2 flatUv(Vec3 position, Vec3 normal, Vec2 unit) const;
    void skin(const std::vector<std::vector<Vec3>>& rows, Shading shading, bool wraps);

    Mesh mesh_;
    State state_;
    std::vector<State> stack_;
};

}  // namespace tamrin
