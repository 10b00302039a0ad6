#pragma once
// Something the world can instantiate: it builds an object tree (objects,
// components, bound fields) without running any lifecycle hook; the world runs
// creation and enable afterwards, in tree order.
namespace hf {

class Object;
class World;

class ObjectTemplate {
public:
    virtual ~ObjectTemplate() = default;
    virtual Object& Build(World& world, Object* parent) const = 0;
};

} // namespace hf
