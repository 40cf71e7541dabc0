/*
 * Reacts when the player's car meets props, pickups and figures. A prop that is hit gains a rigid
 * body and a push, and some kinds lose the body again after a wait. Some hits, and the pickups,
 * also raise shared mission counters.
 */
#include "missions/knock_over.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "data/tags.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

constexpr float kKnockSpeed = 10;  // km/h
constexpr float kPropMass = 20;
constexpr float kLooseSeconds = 80;
constexpr int kFireMission = 9;

}  // namespace

void KnockOverProp::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || h != 0 || (!kind_.anySpeed && playerSpeed() <= kKnockSpeed)) return;
    onKnocked();
    // For DESTROY_2 this gives 10 * 20 + 100 = 300 upwards and 100 forwards.
    comeLoose().addForce(kUp * kind_.kick * kPropMass + (kUp + kForward) * kind_.push);
    if (kind_.settles) start(settleLater());
}

RigidBody& KnockOverProp::comeLoose() {
    h = 1;
    setEnabled(false);
    // ensure lets this run again on a prop that is already loose, as DESTROY_1 may ask on a
    // further collision with traffic.
    auto& body = object().ensure<RigidBody>();
    body.mass = kPropMass;
    // About its foot a post would right itself like a tumbler toy.
    for (Component* part : object().components())
        if (auto* box = dynamic_cast<BoxCollider*>(part); box && !box->isTrigger())
            body.centreOfMass = box->centre;
    return body;
}

Routine KnockOverProp::settleLater() {
    co_await seconds(kLooseSeconds);
    // Without a body the prop is fixed again; the check covers a body that has gone in the
    // meantime.
    if (auto* body = object().get<RigidBody>()) destroyComponent(*body);
}

void DESTROY_1::onCollision(const Collision& collision) {
    const RigidBody* body = collision.other.body();
    if (body && body->object().tag == kTrafficTag) comeLoose();
}

void DESTROY_3::onKnocked() {
    destroy(OBJ);
    shared.BILLLBOARDS.billboard += 0.05f;
    shared.ACCESORIES.boxes += 0.1f;
}

void MissionPickup::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // counter_ refers straight into the shared state, so the sum outlives this object; ten pickups
    // add about 1.
    counter_ += 0.1f;
    audio::playOneShot(SND);
    destroy(object());
}

DESTROY_4::DESTROY_4() : MissionPickup(shared.ACCESORIES.boxes) {}
DESTROY_5::DESTROY_5() : MissionPickup(shared.ACCESORIES1.boxes2) {}
DESTROY_6::DESTROY_6() : MissionPickup(shared.ACCESORIES3.boxes3) {}

void DESTROY_CPW::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || h != 0 || playerSpeed() <= kKnockSpeed) return;
    h = 1;
    vibrate(100, 2);
    audio::playOneShot(SND);
    object().get<Animator>()->crossFade(DEATH, 0.2f);
    if (auto* voice = object().get<AudioSource>()) voice->setEnabled(false);
    BoxCollider& box = *object().get<BoxCollider>();
    box.setEnabled(false);
    box.setTrigger(false);
    setEnabled(false);
}

void BurntBuilding::onFirstFrame() {
    // Restores the burnt look from the saved key; during play a mission row calls BURN itself.
    if (keys::ZADANIE3[kFireMission].get() == 1) BURN();
}

void BurntBuilding::BURN() { object().get<MeshRenderer>()->material = BURB; }

}  // namespace tamrin
