#pragma once
// What one frame draws, filled by whoever walks the scene and the UI, then handed
// to the renderer. Plain data: no GL here, so it can be built and checked headless.
// World space is metres with y up; UI space is pixels of the reference screen
// with y up from its bottom-left corner.
#include <glm/glm.hpp>

#include "engine/scene/PrimitiveKind.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hf {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColour{0.2f, 0.22f, 0.26f, 1.0f};
};

struct Lighting {
    glm::vec3 directionToLight{0.3f, 0.8f, -0.5f};
    glm::vec3 lightColour{0.85f, 0.85f, 0.8f};
    glm::vec3 ambient{0.35f, 0.36f, 0.4f};
    float outlineWidth = 0.025f;  // metres; 0 turns outlines off
};

// Size is the full extent for Box and Quad (x by y); for Sphere x is the diameter;
// for Capsule and Cylinder x is the diameter and y the full height along local y.
struct MeshDraw {
    PrimitiveKind kind = PrimitiveKind::Box;
    glm::vec3 size{1.0f};
    std::shared_ptr<const std::vector<glm::vec3>> convexPoints;  // Convex only, local space
    glm::mat4 world{1.0f};
    glm::vec4 colour{1.0f};
    glm::vec3 emission{0.0f};  // light of its own, added to the lit colour and to the outline
    bool lit = true;           // false: the colour as it stands, whatever the light
    bool outlined = true;
};

struct ParticleQuad {
    glm::vec3 position{0.0f};
    float size = 0.1f;
    glm::vec4 colour{1.0f};
};

// RGBA8 pixels, row 0 at the top, as image files store them.
struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct UiQuad {
    glm::vec2 position{0.0f};  // bottom-left corner, pixels
    glm::vec2 size{0.0f};
    glm::vec4 colour{1.0f};
    std::uint64_t textureId = 0;  // 0: plain colour
    std::shared_ptr<const TexturePixels> pixels;  // uploaded the first time its id is seen
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};     // u0, v0, u1, v1 with v down from the image's top
    float horizontalFill = 1.0f;                  // 0..1 of the width shown, from the left
    float rotation = 0.0f;                        // radians, counter-clockwise about the quad's centre
};

struct TextRun {
    std::string text;  // UTF-8; '\n' breaks lines
    std::string fontFile;  // the font's asset path
    std::shared_ptr<const std::vector<std::uint8_t>> fontData;  // the font's checked bytes
    float pixelSize = 48.0f;
    glm::vec4 colour{1.0f};
    glm::vec2 position{0.0f};  // bottom-left of the rectangle, pixels
    glm::vec2 size{0.0f};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
};

// Drawn in this order: meshes (lit, outlined), particles, then UI quads and text
// interleaved in the order they were added, so later UI covers earlier UI.
class DrawList {
public:
    struct UiItem {
        enum class Type { Quad, Text } type;
        std::size_t index;
    };

    CameraView camera;
    Lighting lighting;
    glm::vec2 screenSize{1125.0f, 2436.0f};

    void Clear();

    MeshDraw& AddMesh(PrimitiveKind kind, const glm::vec3& size, const glm::mat4& world, const glm::vec4& colour);
    MeshDraw& AddConvex(std::vector<glm::vec3> points, const glm::mat4& world, const glm::vec4& colour);
    void AddParticle(const glm::vec3& position, float size, const glm::vec4& colour);
    UiQuad& AddUiQuad(const glm::vec2& position, const glm::vec2& size, const glm::vec4& colour);
    TextRun& AddText(std::string text, std::string fontFile, float pixelSize, const glm::vec2& position,
                     const glm::vec2& size, const glm::vec4& colour, TextAlign align = TextAlign::Left);

    const std::vector<MeshDraw>& Meshes() const { return _meshes; }
    const std::vector<ParticleQuad>& Particles() const { return _particles; }
    const std::vector<UiQuad>& UiQuads() const { return _uiQuads; }
    const std::vector<TextRun>& TextRuns() const { return _textRuns; }
    const std::vector<UiItem>& UiOrder() const { return _uiOrder; }

    // The drawn part of a quad after its horizontal fill: rectangle and uv rect.
    static UiQuad Filled(const UiQuad& quad);

private:
    std::vector<MeshDraw> _meshes;
    std::vector<ParticleQuad> _particles;
    std::vector<UiQuad> _uiQuads;
    std::vector<TextRun> _textRuns;
    std::vector<UiItem> _uiOrder;
};

} // namespace hf
