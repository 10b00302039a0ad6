/*
 * Registers two component types with ComponentRegistry, each under a string that matches its class
 * name.
 */
#include "engine/ragdoll/RegisterTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ragdoll/JointBreakNotifier.h"
#include "engine/ragdoll/RagdollPuppet.h"

namespace hf {

void RegisterRagdollTypes() {
    ComponentRegistry::Register<JointBreakNotifier>("JointBreakNotifier");
    ComponentRegistry::Register<RagdollPuppet>("RagdollPuppet");
}

} // namespace hf
