/*
 * Defines the gl function pointers, null until Load fills them in list order; Load stops at the
 * first symbol SDL cannot find, leaving the later ones unfilled.
 */
#include "engine/render/internal/GlApi.h"

#include <SDL.h>

namespace hf::gl {

#define HF_GL_DEFINE(type, name, symbol) type name = nullptr;
HF_GL_FUNCTIONS(HF_GL_DEFINE)
#undef HF_GL_DEFINE

bool Load(const char** missing) {
// The # operator makes the lookup string from the symbol column.
#define HF_GL_LOAD(type, name, symbol)                                   \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol));       \
    if (!name) {                                                         \
        if (missing) *missing = #symbol;                                 \
        return false;                                                    \
    }
    HF_GL_FUNCTIONS(HF_GL_LOAD)
#undef HF_GL_LOAD
    return true;
}

} // namespace hf::gl
