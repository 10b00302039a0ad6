#pragma once
// A life token shared by scene objects and components: Ref and Event hold a weak
// view of it, so they can tell when their target has left the scene.
#include <memory>

namespace hf {

class World;

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    // Copying the fields of a component (a clone) keeps the copy's own life.
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> LifeToken() const { return _token; }
    bool Alive() const { return _token != nullptr; }

private:
    friend class World;
    // Called by the world when the target leaves the scene.
    void EndLife() { _token.reset(); }

    std::shared_ptr<const void> _token = std::make_shared<char>(0);
};

} // namespace hf
