// The step, and the poses that objects are given around it.

#include "platform/physics/world.h"

namespace tamrin::physics {
namespace {

constexpr int kMostSlices = 6;
constexpr float kWallCosine = 0.6f;  // a triangle whose normal rises less than this is a wall

/// Trees that grew leaf by leaf in the order of a map's making are lopsided.
void balance(btDbvt& tree, int& sizeWhenBalanced) {
    if (tree.m_leaves < sizeWhenBalanced + sizeWhenBalanced / 4 + 64) return;
    tree.optimizeTopDown(4);
    sizeWhenBalanced = tree.m_leaves;
}

bool hasWallIn(const btCollisionObject& object, const btVector3& low, const btVector3& high) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE) return false;
    if (!shape.isConcave()) return true;
    bool found = false;
    forTrianglesIn(object, low, high, [&](const btVector3* corners) {
        const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        found = found || std::abs(normal.y()) < kWallCosine * normal.length();
    });
    return found;
}

bool obstacleAhead(const btRigidBody& body) {
    btVector3 low, high;
    body.getAabb(low, high);
    const btVector3 travel = body.getLinearVelocity() * kPhysicsStep;
    low.setMin(low + travel);
    high.setMax(high + travel);
    bool found = false;
    forObjectsIn(low, high, [&](const btCollisionObject& object) {
        found = found || (&object != &body && hasWallIn(object, low, high));
    });
    return found;
}

/// A step is cut into slices while something fast could pass through something thin. Wheels keep a
/// car off the ground, so a car on the open road needs none.
int slicesNeeded() {
    int slices = 1;
    for (const RigidBody* body : world().bodies) {
        const RigidBody::State& state = body->state();
        if (!state.body.isActive()) continue;
        const float travel = glm::length(body->velocity()) * kPhysicsStep;
        const int wanted = std::min(static_cast<int>(travel / state.safeTravel) + 1, kMostSlices);
        if (wanted > slices && (state.wheels.empty() || obstacleAhead(state.body))) slices = wanted;
    }
    return slices;
}

void pose(RigidBody& body, Vec3 position, Quat rotation) {
    World& all = world();
    all.posing = true;
    body.object().setPose(position, rotation);
    body.object().worldMatrix();  // read, so that the next move is reported
    all.posing = false;
}

bool standsStill(const RigidBody::State& state) {
    return state.previous.position == state.current.position &&
           state.previous.rotation == state.current.rotation;
}

void takeNewPose(RigidBody& body) {
    RigidBody::State& state = body.state();
    state.previous = state.current;
    if (body.kinematic || !state.body.isActive()) return;
    const btTransform& centre = state.body.getWorldTransform();
    const Quat rotation = fromBullet(centre.getRotation());
    state.current = {fromBullet(centre.getOrigin()) - rotation * body.centreOfMass, rotation};
    pose(body, state.current.position, rotation);
    world().dynamics.updateSingleAabb(&state.body);
}

}  // namespace

World::World() {
    dynamics.setGravity({0, 0, 0});  // accelerate() adds it, as the wheels must feel it first
    dynamics.setForceUpdateAllAabbs(false);
    broadphase.m_fupdates = 0;  // balance() does that work, once
    installContactFilter();
}

void World::catchUp() {
    // Placing a collider may list more, which a range-based loop would not survive.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < changedColliders.size(); ++i)
        if (changedColliders[i]) place(*changedColliders[i]);
    changedColliders.clear();
    if (!bodiesChanged) return;
    for (RigidBody* body : bodies) update(*body);
    bodiesChanged = false;
}

void beginSteps() {
    world().catchUp();
    for (RigidBody* body : world().bodies)
        if (RigidBody::State& state = body->state(); std::exchange(state.drawnBetween, false))
            pose(*body, state.current.position, state.current.rotation);
}

void step() {
    World& all = world();
    ++all.stepCount;
    all.bodiesChanged = true;  // their fields may have been set
    all.catchUp();
    balance(all.broadphase.m_sets[btDbvtBroadphase::FIXED_SET], all.balancedFixed);
    balance(all.triggers, all.balancedTriggers);
    for (RigidBody* body : all.bodies) accelerate(*body);

    const int slices = slicesNeeded();
    for (int slice = 0; slice < slices; ++slice) {
        for (RigidBody* body : all.bodies) body->state().velocityBefore = body->velocity();
        all.dynamics.stepSimulation(kPhysicsStep / static_cast<float>(slices), 0);
        collectImpacts();
    }
    for (RigidBody* body : all.bodies) takeNewPose(*body);
    all.catchUp();
    reportContacts();
}

void interpolate(float share) {
    for (RigidBody* body : world().bodies) {
        RigidBody::State& state = body->state();
        if (state.teleported || standsStill(state)) continue;
        pose(*body, glm::mix(state.previous.position, state.current.position, share),
             slerpRotation(state.previous.rotation, state.current.rotation, share));
        state.drawnBetween = true;
    }
}

}  // namespace tamrin::physics
