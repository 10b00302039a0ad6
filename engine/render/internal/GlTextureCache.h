#pragma once
// Textures by the draw list's ids, uploaded from the pixels that come with an id
// (again when the pixels object changes), and glyph atlases by their revision.
#include "engine/render/DrawList.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/internal/GlApi.h"

#include <map>
#include <memory>
#include <set>

namespace hf {

class GlTextureCache {
public:
    ~GlTextureCache();

    // 0 when the id was never given pixels: the quad is then drawn in its colour alone.
    GLuint ForQuad(const UiQuad& quad);
    GLuint ForAtlas(const FontAtlas& atlas);

private:
    struct Entry {
        GLuint texture = 0;
        std::shared_ptr<const TexturePixels> pixels;
    };
    struct AtlasEntry {
        GLuint texture = 0;
        std::uint32_t revision = 0;
    };

    static GLuint Create();

    std::map<std::uint64_t, Entry> _textures;
    std::map<const FontAtlas*, AtlasEntry> _atlases;
    std::set<std::uint64_t> _reportedMissing;
};

} // namespace hf
