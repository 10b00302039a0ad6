/*
 * Adds the fields common to joints to the binder of a joint type T, each with a way to read it and
 * a way to set it from an authored value, and returns the binder for further chaining.
 */
#pragma once
// The authored fields every joint shares.
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

template <class T>
Binder<T>& BindJointFields(Binder<T>& binder) {
    return binder
        .Custom("connectedBody", [](const T& joint) { return Ref<Rigidbody>(joint.ConnectedBody()); }, [](T& joint, const FieldValue& value) { joint.SetConnectedBody(detail::Read<Ref<Rigidbody>>(value)); })
        .Custom("anchor", &T::anchor, [](T& joint, const FieldValue& value) { joint.anchor = value.AsVec3(); })
        .Custom("axis", &T::axis, [](T& joint, const FieldValue& value) { joint.axis = value.AsVec3(); })
        .Custom("breakForce", &T::breakForce, [](T& joint, const FieldValue& value) {
            const float force = value.AsFloat();
            // Written as a negated test so that NaN is refused along with zero and negative
            // numbers.
            if (!(force > 0)) value.Fail("break force must be greater than 0 (leave it out for an unbreakable joint)");
            joint.breakForce = force;
        })
        .Custom("enableCollision", &T::enableCollision, [](T& joint, const FieldValue& value) { joint.enableCollision = value.AsBool(); })
        .Custom("solverIterations", &T::solverIterations, [](T& joint, const FieldValue& value) {
            const int iterations = value.AsInt();
            // 0 passes because IslandSolver reads it as no request of the joint's own.
            if (iterations < 0) value.Fail("solver iterations must be 0 (the world's) or more");
            joint.solverIterations = iterations;
        });
}

} // namespace hf::physics
