/*
 * Binds isTrigger and center for a collider type T and returns the binder, so that T's own fields
 * can be chained on.
 */
#pragma once
// The authored fields every collider shares.
#include "engine/assets/ComponentRegistry.h"

namespace hf::physics {

template <class T>
Binder<T>& BindColliderFields(Binder<T>& binder) {
    return binder.Custom("isTrigger", &T::isTrigger, [](T& collider, const FieldValue& value) { collider.isTrigger = value.AsBool(); })
        .Custom("center", &T::center, [](T& collider, const FieldValue& value) { collider.center = value.AsVec3(); });
}

} // namespace hf::physics
