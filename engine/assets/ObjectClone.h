#pragma once
// A live object tree as something the world can instantiate: the copy gets the
// original's names, layers, active flags, local poses, children and components, each
// component with the values of its fields as they are now. References that point into
// the original tree point at the matching member of the copy; others are kept.
//
//   Object& copy = world.Instantiate(ObjectClone(original), parent);
//
// Only registered component types that can be copied take part; any other component
// refuses the clone (std::invalid_argument naming the object and the type) and nothing
// is left behind. The original must outlive the call.
#include "engine/core/ObjectTemplate.h"

namespace hf {

class ObjectClone : public ObjectTemplate {
public:
    explicit ObjectClone(const Object& original) : _original(original) {}

    Object& Build(World& world, Object* parent) const override;

private:
    const Object& _original;
};

} // namespace hf
