/*
 * Registers the module's colliders, joints and rigid body with the component registry. Each string
 * matches its class name and is the key content uses, so changing one breaks content written with
 * the old name. The abstract Joint base is left out, since it cannot be created.
 */
#include "engine/physics/RegisterTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace hf {

void RegisterPhysicsTypes() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<ConfigurableJoint>("ConfigurableJoint");
    ComponentRegistry::Register<ConvexCollider>("ConvexCollider");
    ComponentRegistry::Register<HingeJoint>("HingeJoint");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
}

} // namespace hf
