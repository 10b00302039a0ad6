/*
 * Collects one frame's meshes, particles, UI quads and text in separate arrays. Each UI item also
 * leaves its type and array index in an order list, so quads and text are stored apart yet can be
 * drawn in the order they were added. Apart from AddParticle, the add methods return a reference
 * for setting the remaining fields; use it before the next add to the same array, which may move
 * the elements.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace hf {

// Camera, lighting and screen size are left alone and carry over to the next frame.
void DrawList::Clear() {
    _meshes.clear();
    _particles.clear();
    _uiQuads.clear();
    _textRuns.clear();
    _uiOrder.clear();
}

MeshDraw& DrawList::AddMesh(PrimitiveKind kind, const glm::vec3& size, const glm::mat4& world,
                            const glm::vec4& colour) {
    MeshDraw draw;
    draw.kind = kind;
    draw.size = size;
    draw.world = world;
    draw.colour = colour;
    _meshes.push_back(std::move(draw));
    return _meshes.back();
}

MeshDraw& DrawList::AddConvex(std::vector<glm::vec3> points, const glm::mat4& world, const glm::vec4& colour) {
    // Size is 1 because the points already carry the shape's dimensions.
    auto& draw = AddMesh(PrimitiveKind::Convex, glm::vec3(1.0f), world, colour);
    draw.convexPoints = std::make_shared<const std::vector<glm::vec3>>(std::move(points));
    return draw;
}

void DrawList::AddParticle(const glm::vec3& position, float size, const glm::vec4& colour) {
    _particles.push_back({position, size, colour});
}

UiQuad& DrawList::AddUiQuad(const glm::vec2& position, const glm::vec2& size, const glm::vec4& colour) {
    UiQuad quad;
    quad.position = position;
    quad.size = size;
    quad.colour = colour;
    // Taken before the push, the count is the index the new quad will get.
    _uiOrder.push_back({UiItem::Type::Quad, _uiQuads.size()});
    _uiQuads.push_back(std::move(quad));
    return _uiQuads.back();
}

TextRun& DrawList::AddText(std::string text, std::string fontFile, float pixelSize, const glm::vec2& position,
                           const glm::vec2& size, const glm::vec4& colour, TextAlign align) {
    TextRun run;
    run.text = std::move(text);
    run.fontFile = std::move(fontFile);
    run.pixelSize = pixelSize;
    run.position = position;
    run.size = size;
    run.colour = colour;
    run.align = align;
    _uiOrder.push_back({UiItem::Type::Text, _textRuns.size()});
    _textRuns.push_back(std::move(run));
    return _textRuns.back();
}

UiQuad DrawList::Filled(const UiQuad& quad) {
    UiQuad result = quad;
    float fill = std::clamp(quad.horizontalFill, 0.0f, 1.0f);
    result.size.x = quad.size.x * fill;
    // Cropping u along with the width keeps the image unsqueezed: a fill of 0.25 on a 200 wide
    // quad with u from 0.5 to 1 gives width 50 and a right edge at 0.625.
    result.uvRect.z = quad.uvRect.x + (quad.uvRect.z - quad.uvRect.x) * fill;
    result.horizontalFill = 1.0f;
    return result;
}

} // namespace hf
