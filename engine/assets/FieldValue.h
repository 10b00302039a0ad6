#pragma once
// A view on one authored value while a template or configuration asset is bound.
// Every reader checks the value's kind and throws ContentError naming the file,
// the object path and the field when it does not fit.
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/MathUtil.h"

namespace hf {

class Object;
class Assets;

class FieldValue {
public:
    // Made by MakeFieldValue (engine/assets/BindContext.h) from a JSON value and where it comes from.
    FieldValue(const void* node, const void* context) : _node(node), _context(context) {}

    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Quat AsEulerRotation() const;  // [x, y, z] degrees
    Color AsColor() const;         // [r, g, b] or [r, g, b, a], 0-1, or "#rrggbb[aa]"
    // An enumeration given by name (index into names) or by its integer value.
    int AsEnum(const char* const* names, std::size_t count) const;

    bool IsArray() const;
    bool IsNull() const;
    std::size_t Size() const;
    FieldValue At(std::size_t index) const;

    // {"ref": "localId"}: an object of the template being bound; null for a null value.
    Object* AsObject() const;
    // An asset by path under content/; null for a null value. A missing file is refused.
    std::shared_ptr<void> AsAsset(std::type_index type) const;
    template <class A>
    std::shared_ptr<A> AsAsset() const {
        return std::static_pointer_cast<A>(AsAsset(typeid(A)));
    }

    [[noreturn]] void Fail(const std::string& message) const;

private:
    // The text of a string value, where it is kept.
    const std::string& Text() const;

    const void* _node;
    const void* _context;
};

} // namespace hf
