/*
 * Hands out fixed-size slots from 64-slot blocks, with a separate size class for each rounded
 * size. Allocate prefers a freed slot, then the unused end of the newest block, then a new block.
 * Freed slots go back to their class; blocks are released only with the arena, so its objects must
 * be destroyed first.
 */
#include "engine/physics/internal/BulletArena.h"

namespace hf::physics {

namespace {

// Bullet's objects want 16-byte alignment; a block holds a few dozen of the largest.
constexpr std::size_t Alignment = 16;
constexpr std::size_t SlotsPerBlock = 64;

// Sizes 100 and 112 both give 112, so they share a class.
std::size_t RoundUp(std::size_t size) { return (size + Alignment - 1) / Alignment * Alignment; }

} // namespace

BulletArena::~BulletArena() {
    for (std::byte* block : _blocks) ::operator delete(block, std::align_val_t(Alignment));
}

BulletArena::SizeClass& BulletArena::ClassOf(std::size_t size) {
    const std::size_t slotSize = RoundUp(size);
    for (SizeClass& sizeClass : _classes)
        if (sizeClass.slotSize == slotSize) return sizeClass;
    _classes.push_back(SizeClass{slotSize, {}, nullptr, nullptr});
    return _classes.back();
}

void* BulletArena::Allocate(std::size_t size) {
    SizeClass& sizeClass = ClassOf(size);
    if (!sizeClass.freed.empty()) {
        void* slot = sizeClass.freed.back();
        sizeClass.freed.pop_back();
        return slot;
    }
    // Both pointers start null, so a new class gets its first block here.
    if (sizeClass.next == sizeClass.end) {
        const std::size_t blockSize = sizeClass.slotSize * SlotsPerBlock;
        _blocks.push_back(static_cast<std::byte*>(::operator new(blockSize, std::align_val_t(Alignment))));
        sizeClass.next = _blocks.back();
        sizeClass.end = sizeClass.next + blockSize;
    }
    void* slot = sizeClass.next;
    sizeClass.next += sizeClass.slotSize;
    return slot;
}

void BulletArena::Free(void* slot, std::size_t size) { ClassOf(size).freed.push_back(slot); }

} // namespace hf::physics
