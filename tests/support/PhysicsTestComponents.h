#pragma once
// Test components that record what the physics delivers, and drive bodies.
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace hf::test {

class ContactRecorder : public Component {
public:
    std::vector<Contact> contacts;
    std::vector<Collider*> triggers;
    void OnContactBegin(const Contact& contact) override { contacts.push_back(contact); }
    void OnTriggerEnter(Collider& entering) override { triggers.push_back(&entering); }
};

// Writes a velocity into its body every physics step, like the flying sword.
class VelocityWriter : public Component {
public:
    Vec3 velocity{0};
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

// Moves its object at a constant velocity every physics step.
class Mover : public Component {
public:
    Vec3 velocity{0};
    void FixedUpdate() override { GetTransform().Translate(velocity * GetTime().deltaTime); }
};

} // namespace hf::test
