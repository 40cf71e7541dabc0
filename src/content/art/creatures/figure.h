#pragma once

#include <string>
#include <vector>

#include "platform/render/animation.h"
#include "platform/render/mesh_renderer.h"

namespace tamrin {

class MeshBuilder;

/// A jointed model: a body, and limbs that turn on it. The origin is on the ground; it faces +z.
struct Figure {
    struct Limb {
        std::string name;  ///< as its clips know it
        Vec3 joint;
        MeshPtr mesh;  ///< about the joint
    };

    /// Takes what `mesh` holds, which was built about the figure's origin.
    void addLimb(std::string name, Vec3 joint, MeshBuilder& mesh);
    /// The same for the body, which comes last.
    void setBody(MeshBuilder& mesh);

    std::vector<Limb> limbs;
    MeshPtr body;   ///< its clips know it as "Body"
    MeshPtr whole;  ///< all of it at rest: for crowds, and from afar
    MeshPtr plain;  ///< optional: the same, more coarsely rounded, for further off
};

/// The material of every figure. Parts are coloured by their vertices.
const MaterialPtr& figureMaterial();
enum class Coat { Plain, Patched, Woolly };
MeshBuilder& useCoat(MeshBuilder& mesh, Color color, Coat coat = Coat::Plain);

/// Puts the figure under `object`, and on `object` an animator that plays `clip`.
Animator& addFigure(Object& object, const Figure& figure, const AnimationClipPtr& clip);

/// A part that goes to and fro about `middle` by `reach` degrees, `beats` times in `length`
/// seconds. `phase` is in turns.
AnimationClip::Track swing(std::string part, float length, Vec3 middle, Vec3 reach, float phase = 0,
                           int beats = 1);
AnimationClipPtr makeClip(std::string name, float length, bool loops,
                          std::vector<AnimationClip::Track> tracks);

}  // namespace tamrin
