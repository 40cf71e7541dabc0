#pragma once

#include "content/art/creatures/figure.h"

namespace tamrin {

enum class Animal { Cow, Horse, Sheep, Pig, Dog, Deer };
inline constexpr int kAnimalCount = 6;

/// `addFigure(object, model.figure, model.walk)` puts one in a scene.
struct AnimalModel {
    Figure figure;
    Vec3 size;        ///< of the box round its body and legs, which stands on the origin
    float walkSpeed;  ///< metres a second at which its feet do not slide
    AnimationClipPtr walk;
    std::vector<AnimationClipPtr> idle;  ///< grazing, looking round
    AnimationClipPtr death;              ///< keels over and lies still
};

const AnimalModel& animalModel(Animal animal);

enum class Bird { Crow, Hawk, Stork };

struct BirdModel {
    Figure figure;  ///< centred on its origin, wings spread
    AnimationClipPtr fly;
};

const BirdModel& birdModel(Bird bird);

}  // namespace tamrin
