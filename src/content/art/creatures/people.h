#pragma once

#include "content/art/creatures/figure.h"

namespace tamrin {

enum class Person {
    Man,
    Woman,
    Grandfather,
    Grandmother,
    Child,
    Worker,
    Policeman,
    Doctor,
    Bandit
};
enum class Gesture { Stand, Wave, Cheer, Walk, Fall };

/// A grown person fits this box, which stands on the origin.
inline const Vec3 kPersonSize{0.6f, 1.8f, 0.4f};

/// About 400 triangles, and 230 in its plain shape. Variants differ in hair and, out of uniform, in
/// clothes. For a crowd, add its `whole` to a batch with `figureMaterial()`, and its `plain` one
/// for the distance.
const Figure& personFigure(Person person, int variant = 0);
/// `Fall` ends lying on the back. `Walk` suits 1.3 metres a second.
const AnimationClipPtr& personClip(Gesture gesture);

/// Makes `object` a person who faces +z.
Animator& addPerson(Object& object, Person person, Gesture gesture = Gesture::Stand,
                    int variant = 0);

}  // namespace tamrin
