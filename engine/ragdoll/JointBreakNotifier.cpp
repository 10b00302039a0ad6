/*
 * Passes the break of a limb's joint on to its ragdoll puppet. Awake finds both, enabling and
 * disabling switch the subscription, and a break event and a direct Notify alike end in the
 * puppet's DropMuscle.
 */
#include "engine/ragdoll/JointBreakNotifier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Joint.h"
#include "engine/ragdoll/RagdollPuppet.h"

namespace hf {

void JointBreakNotifier::Awake() {
    // Resolved now: a cut limb leaves the puppet's tree before it is notified.
    if (!puppet) puppet = GetComponentInParent<RagdollPuppet>();
    _joint = GetComponent<Joint>();
}

void JointBreakNotifier::OnEnable() {
    if (Joint* joint = _joint.Get()) joint->broke.Subscribe(this, &JointBreakNotifier::OnJointBroke);
}

void JointBreakNotifier::OnDisable() {
    if (Joint* joint = _joint.Get()) joint->broke.Unsubscribe(this, &JointBreakNotifier::OnJointBroke);
}

// Repeating this is harmless: a second call only marks the same muscles as dropped again.
void JointBreakNotifier::Notify() {
    RagdollPuppet* owner = puppet.Get();
    Joint* joint = _joint.Get();
    if (owner && joint) owner->DropMuscle(*joint);
}

void JointBreakNotifier::OnJointBroke(float) { Notify(); }

void JointBreakNotifier::DescribeFields(Binder<JointBreakNotifier>& binder) { binder.Field("puppet", &JointBreakNotifier::puppet); }

} // namespace hf
