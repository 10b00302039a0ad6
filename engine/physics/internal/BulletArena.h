#pragma once
// Keeps Bullet's long-lived objects (bodies, shapes, constraints, static objects) side by
// side in large blocks, each size apart from the others, instead of scattered among the
// engine's own allocations: the simulation walks all of them at every step, and it walks
// dense memory several times faster.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace hf::physics {

class BulletArena {
public:
    // Destroys the object and gives its slot back for the next object of its size.
    struct Delete {
        BulletArena* arena = nullptr;
        std::size_t size = 0;

        template <class T>
        void operator()(T* object) const {
            object->~T();
            arena->Free(object, size);
        }
    };
    template <class T>
    using Ptr = std::unique_ptr<T, Delete>;

    BulletArena() = default;
    BulletArena(const BulletArena&) = delete;
    BulletArena& operator=(const BulletArena&) = delete;
    ~BulletArena();

    template <class T, class... Args>
    Ptr<T> Make(Args&&... args) {
        return Ptr<T>(new (Allocate(sizeof(T))) T(std::forward<Args>(args)...), Delete{this, sizeof(T)});
    }

private:
    struct SizeClass {
        std::size_t slotSize = 0;
        std::vector<void*> freed;
        std::byte* next = nullptr;  // unused part of the newest block
        std::byte* end = nullptr;
    };

    void* Allocate(std::size_t size);
    void Free(void* slot, std::size_t size);
    SizeClass& ClassOf(std::size_t size);

    std::vector<SizeClass> _classes;
    std::vector<std::byte*> _blocks;
};

} // namespace hf::physics
