/*
 * Keeps one owner per coroutine: assignment and destruction free the held frame unless Release
 * emptied the handle.
 */
#include "engine/core/Routine.h"

namespace hf {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

} // namespace hf
