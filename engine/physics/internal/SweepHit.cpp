#include "engine/physics/internal/SweepHit.h"

namespace hf::physics {

bool SweepHit::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!other || other == &_self || !other->hasContactResponse() || !_self.checkCollideWith(other)) return false;
    // Only what does not give way: a moving body is met by the sub-steps' contacts, and
    // stopping at one that pressed on this body as the step ended held it in place while
    // the other went on into it (a limb just cut off the blade, a knocked-off helmet).
    if (!other->isStaticOrKinematicObject()) return false;
    return _filter.needBroadphaseCollision(const_cast<btBroadphaseProxy*>(_self.getBroadphaseHandle()), proxy);
}

} // namespace hf::physics
