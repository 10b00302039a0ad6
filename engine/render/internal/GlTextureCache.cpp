/*
 * Keeps one GL texture per draw list id and per font atlas, uploading only when the source has
 * changed. ForQuad notices a change by the pixels object's address, ForAtlas by the revision
 * number. An upload leaves its texture bound, and the destructor needs a current context.
 */
#include "engine/render/internal/GlTextureCache.h"

#include "engine/core/Log.h"

namespace hf {

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : _textures) gl::DeleteTextures(1, &entry.texture);
    for (auto& [atlas, entry] : _atlases) gl::DeleteTextures(1, &entry.texture);
}

GLuint GlTextureCache::Create() {
    GLuint texture = 0;
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete; linear filtering needs none.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint GlTextureCache::ForQuad(const UiQuad& quad) {
    auto& entry = _textures[quad.textureId];
    // A quad without pixels reuses what its id was given earlier.
    bool fresh = quad.pixels && quad.pixels != entry.pixels;
    if (fresh) {
        const auto& image = *quad.pixels;
        // Four bytes a pixel: a 2 x 3 image must hold exactly 24, or the upload could read past
        // the end.
        if (image.width <= 0 || image.height <= 0 ||
            image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
            Log::Error("texture " + std::to_string(quad.textureId) + " has pixels that do not match its size");
            return entry.texture;
        }
        if (!entry.texture) entry.texture = Create();
        gl::BindTexture(GL_TEXTURE_2D, entry.texture);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       image.rgba.data());
        // Holding the shared pointer keeps that address from being reused by a new image, which
        // would look unchanged.
        entry.pixels = quad.pixels;
    }
    // insert reports true only for an id not yet in the set, so each id is warned about once.
    if (!entry.texture && _reportedMissing.insert(quad.textureId).second) {
        Log::Warning("texture " + std::to_string(quad.textureId) + " was never given pixels; drawn plain");
    }
    return entry.texture;
}

GLuint GlTextureCache::ForAtlas(const FontAtlas& atlas) {
    auto& entry = _atlases[&atlas];
    if (entry.revision != atlas.Revision()) {
        if (!entry.texture) entry.texture = Create();
        gl::BindTexture(GL_TEXTURE_2D, entry.texture);
        // Rows of one-byte pixels are tightly packed; the default alignment of 4 would skew an
        // atlas whose width is not a multiple of 4.
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                       atlas.Pixels().data());
        entry.revision = atlas.Revision();
    }
    return entry.texture;
}

} // namespace hf
