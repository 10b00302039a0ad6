#include "engine/render/GlRenderer.h"

#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/core/Utf8.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/GlMeshCache.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/GlQuadBatch.h"
#include "engine/render/internal/GlTextureCache.h"
#include "engine/render/internal/Shaders.h"

#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>
#include <string>

namespace hf {

struct GlRenderer::Impl {
    GlProgram meshProgram{shaders::MeshVertex, shaders::MeshFragment};
    GlProgram quadProgram{shaders::QuadVertex, shaders::QuadFragment};
    GlMeshCache meshes;
    GlTextureCache textures;
    GlQuadBatch batch;
    FontCache fonts;

    void DrawMeshes(const DrawList& list);
    void DrawParticles(const DrawList& list);
    void DrawUi(const DrawList& list);
    void DrawQuad(const UiQuad& quad);
    void DrawText(const TextRun& run);
};

namespace {

// Every entry point is loaded by the first renderer; a context without them cannot draw.
void LoadGlOnce() {
    static bool loaded = false;
    if (loaded) return;
    const char* missing = nullptr;
    if (!gl::Load(&missing)) throw std::runtime_error(std::string("OpenGL function missing: ") + missing);
    // Set only after a complete load, so a constructor that threw leaves the next one to try
    // again.
    loaded = true;
}

// Corners run counter-clockwise from the bottom left, y up, the same order in which DrawParticles
// lists its own.
std::array<glm::vec3, 4> Rectangle(const glm::vec2& position, const glm::vec2& size) {
    return {glm::vec3(position, 0), glm::vec3(position.x + size.x, position.y, 0),
            glm::vec3(position + size, 0), glm::vec3(position.x, position.y + size.y, 0)};
}

} // namespace

// The comma operator loads the GL entry points before Impl is constructed, because its shader
// programs need them.
GlRenderer::GlRenderer() : _impl((LoadGlOnce(), std::make_unique<Impl>())) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const DrawList& list, const glm::ivec2& framebufferSize, const glm::ivec4& viewport) {
    // The whole framebuffer goes black first, which colours the bars outside the viewport. The
    // scissor test must be off here, or the clear would be cut to its box.
    gl::Viewport(0, 0, framebufferSize.x, framebufferSize.y);
    gl::Disable(GL_SCISSOR_TEST);
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    gl::Viewport(viewport.x, viewport.y, viewport.z, viewport.w);
    gl::Enable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor box, so this confines the camera's clear
    // colour to the reference screen.
    gl::Scissor(viewport.x, viewport.y, viewport.z, viewport.w);
    const auto& clear = list.camera.clearColour;
    gl::ClearColor(clear.r, clear.g, clear.b, clear.a);
    gl::Clear(GL_COLOR_BUFFER_BIT);

    _impl->DrawMeshes(list);
    _impl->DrawParticles(list);
    _impl->DrawUi(list);
    gl::Disable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::DrawMeshes(const DrawList& list) {
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
    gl::Enable(GL_CULL_FACE);
    gl::Disable(GL_BLEND);
    meshProgram.Use();
    meshProgram.Set("uViewProjection", list.camera.projection * list.camera.view);
    meshProgram.Set("uToLight", list.lighting.directionToLight);
    meshProgram.Set("uLightColour", list.lighting.lightColour);
    meshProgram.Set("uAmbient", list.lighting.ambient);
    for (const auto& draw : list.Meshes()) {
        const auto& mesh = meshes.Get(draw);
        if (mesh.indexCount == 0) continue;
        meshProgram.Set("uWorld", draw.world);
        // A mirroring view (the game's camera looks toward +z) or a mirrored object turns
        // the winding seen on screen around; culling must follow it or meshes show their insides.
        const bool mirrored = glm::determinant(glm::mat3(list.camera.view * draw.world)) < 0;
        gl::FrontFace(mirrored ? GL_CW : GL_CCW);
        gl::BindVertexArray(mesh.vertexArray);
        // Outline: the back faces of a slightly inflated copy, left visible around the silhouette.
        if (draw.outlined && list.lighting.outlineWidth > 0) {
            // Culling front faces leaves the far side of the inflated copy. The normal pass below
            // then covers it wherever the mesh itself is nearer, and only the rim stays.
            gl::CullFace(GL_FRONT);
            meshProgram.Set("uOutline", list.lighting.outlineWidth);
            meshProgram.Set("uLit", 0.0f);
            // A glowing part's rim takes its glow, so it reads as light rather than as an edge.
            meshProgram.Set("uColour", glm::vec4(glm::vec3(draw.colour) * 0.15f + draw.emission, 1.0f));
            meshProgram.Set("uEmission", glm::vec3(0.0f));
            gl::DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        }
        // The outline pass changed the cull face and these uniforms, so each mesh sets them all
        // again before its own draw.
        gl::CullFace(GL_BACK);
        meshProgram.Set("uOutline", 0.0f);
        meshProgram.Set("uLit", draw.lit ? 1.0f : 0.0f);
        meshProgram.Set("uColour", draw.colour);
        meshProgram.Set("uEmission", draw.emission);
        gl::DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    gl::BindVertexArray(0);
    gl::FrontFace(GL_CCW);
    // The quads of the later passes are drawn from either side, so culling must not carry over to
    // them.
    gl::Disable(GL_CULL_FACE);
}

void GlRenderer::Impl::DrawParticles(const DrawList& list) {
    if (list.Particles().empty()) return;
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that blending over an opaque target keeps it opaque: a source
    // alpha of 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still hidden by nearer meshes, through the depth test DrawMeshes enabled, but
    // do not hide one another.
    gl::DepthMask(GL_FALSE);
    const glm::mat4& view = list.camera.view;
    // glm matrices are indexed column first, so these read the first two rows of the view's
    // rotation: the camera's right and up axes in world space. Quads spanned by them face the
    // camera.
    glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    batch.Begin(quadProgram, list.camera.projection * view);
    for (const auto& particle : list.Particles()) {
        glm::vec3 r = right * (particle.size * 0.5f), u = up * (particle.size * 0.5f);
        const auto& p = particle.position;
        batch.Add({p - r - u, p + r - u, p + r + u, p - r + u}, {0, 0, 1, 1}, particle.colour, 0,
                  GlQuadBatch::Mode::Disc);
    }
    batch.Flush();
    // Restored after the flush, since the batch must draw with depth writes off and the next
    // frame's depth clear works only with them on.
    gl::DepthMask(GL_TRUE);
}

void GlRenderer::Impl::DrawUi(const DrawList& list) {
    gl::Disable(GL_DEPTH_TEST);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one reference screen pixel with the origin at the bottom left; the viewport does
    // the scaling to the framebuffer.
    batch.Begin(quadProgram, glm::ortho(0.0f, list.screenSize.x, 0.0f, list.screenSize.y));
    for (const auto& item : list.UiOrder()) {
        if (item.type == DrawList::UiItem::Type::Quad) {
            DrawQuad(list.UiQuads()[item.index]);
        } else {
            DrawText(list.TextRuns()[item.index]);
        }
    }
    batch.Flush();
}

void GlRenderer::Impl::DrawQuad(const UiQuad& quad) {
    UiQuad filled = DrawList::Filled(quad);
    if (filled.size.x <= 0 || filled.size.y <= 0) return;
    GLuint texture = filled.textureId ? textures.ForQuad(filled) : 0;
    std::array<glm::vec3, 4> corners = Rectangle(filled.position, filled.size);
    if (quad.rotation != 0.0f) {
        // The pivot comes from the quad as given and not from the filled one, so a change of fill
        // does not move the centre of the turn. With y up a positive angle turns
        // counter-clockwise: an offset of (10, 0) turned by a quarter becomes (0, 10).
        const glm::vec3 centre(quad.position + quad.size * 0.5f, 0);
        const float c = std::cos(quad.rotation), s = std::sin(quad.rotation);
        for (glm::vec3& corner : corners) {
            const glm::vec3 d = corner - centre;
            corner = centre + glm::vec3(c * d.x - s * d.y, s * d.x + c * d.y, 0);
        }
    }
    batch.Add(corners, filled.uvRect, filled.colour, texture, texture ? GlQuadBatch::Mode::Texture : GlQuadBatch::Mode::Plain);
}

void GlRenderer::Impl::DrawText(const TextRun& run) {
    if (run.text.empty() || run.colour.a <= 0) return;
    auto& atlas = fonts.Get(run.fontFile, run.fontData, run.pixelSize);
    if (!atlas.Valid()) return;
    // Rasterise first: a growing atlas moves every uv, so the texture is bound afterwards.
    auto placed = TextLayout::Place(Utf8::Decode(run.text), run, atlas.Metrics(),
                                    [&atlas](char32_t c) { return atlas.GlyphFor(c).advance; });
    batch.Flush();  // quads already batched must draw before their atlas may be re-uploaded
    GLuint texture = textures.ForAtlas(atlas);
    for (const auto& glyph : placed) {
        const auto& g = atlas.GlyphFor(glyph.codepoint);
        if (g.size.x <= 0) continue;
        batch.Add(Rectangle(glyph.pen + g.offset, g.size), g.uvRect, run.colour, texture, GlQuadBatch::Mode::Coverage);
    }
}

std::vector<std::uint8_t> GlRenderer::ReadBackBuffer(const glm::ivec2& framebufferSize) const {
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(framebufferSize.x) * framebufferSize.y * 4);
    gl::ReadBuffer(GL_BACK);
    // Rows must be packed without padding to fit the vector: at an alignment of 8, a width of 3
    // would take 16 bytes a row instead of 12 and run past the end.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, framebufferSize.x, framebufferSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace hf
