/*
 * Flattens a world into one frame's DrawList: components are gathered root by root and turned into
 * meshes and particles, then the laid-out UI items become quads and text runs in screen pixels.
 * The scene half keeps no state, while the UI half reuses its item list and remembers a texture id
 * per sprite. The same collector therefore has to serve successive frames for those ids to stay
 * the same.
 */
#include "engine/render/SceneDrawCollector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace hf {
namespace {

Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// Without an emission the draw keeps the value it was created with; the emission's alpha is
// dropped.
void ApplyLight(const Material& material, MeshDraw& draw) {
    if (material.emission) draw.emission = Vec3(material.emission->r, material.emission->g, material.emission->b);
    draw.lit = !material.unlit;
}

// One vector is passed for every root, so this relies on GetComponentsInChildren appending to it.
// The pointers are not owned and serve only the current collection.
template <class T>
std::vector<T*> ComponentsOf(World& world) {
    std::vector<T*> found;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren<T>(found);
    return found;
}

// Across an image 1000 pixels wide, this turn moves the far edge by about one pixel.
constexpr float TurnThreshold = 1e-3f;  // radians; below it an image is drawn upright

struct ScreenBox {
    Vec2 min;
    Vec2 size;
};

// The screen rectangle an element covers: exact for screen-space canvases, the
// bounding box of its projected corners for a turned world-space one.
ScreenBox BoxOf(const UiDrawItem& item) {
    // Starting from a corner instead of zero keeps the screen's origin out of the box.
    Vec2 low = item.screenCorners[0], high = item.screenCorners[0];
    for (const Vec2& corner : item.screenCorners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high - low};
}

struct Alignment {
    TextAlign horizontal;
    TextVerticalAlign vertical;
};

// Depends on the enum's order and on values from 0 to 8: 5 gives column 5 % 3 = 2, Right, and row
// 5 / 3 = 1, Middle.
Alignment AlignmentOf(TextAlignment alignment) {
    static constexpr TextAlign columns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    static constexpr TextVerticalAlign rows[] = {TextVerticalAlign::Top, TextVerticalAlign::Middle,
                                                 TextVerticalAlign::Bottom};
    const int index = static_cast<int>(alignment);  // TopLeft..BottomRight, row by row
    return {columns[index % 3], rows[index / 3]};
}

} // namespace

void SceneDrawCollector::Collect(World& world, DrawList& list) {
    list.Clear();
    const Screen& screen = world.GetSystem<Screen>();
    list.screenSize = Vec2(screen.Width(), screen.Height());
    CollectScene(world, list);
    CollectUi(world, list);
}

void SceneDrawCollector::CollectScene(World& world, DrawList& list) {
    const Camera* camera = Camera::Main(world);
    if (!camera) return;
    list.camera.view = camera->ViewMatrix();
    list.camera.projection = camera->ProjectionMatrix();
    list.camera.clearColour = ToVec4(camera->backgroundColor);

    for (const MeshRenderer* mesh : ComponentsOf<MeshRenderer>(world)) {
        if (!mesh->Visible()) continue;
        const Material& material = mesh->DrawnMaterial();
        const Vec4 colour = ToVec4(material.color);
        MeshDraw& draw = mesh->kind == PrimitiveKind::Convex
                             ? list.AddConvex(mesh->convexPoints, mesh->WorldMatrix(), colour)
                             : list.AddMesh(mesh->kind, mesh->size, mesh->WorldMatrix(), colour);
        ApplyLight(material, draw);
        draw.outlined = mesh->outlined;
    }
    // Shared by all skinned renderers and not cleared here, so Parts has to replace the contents
    // or earlier bones would be drawn again.
    std::vector<BonePart> parts;
    for (const SkinnedMeshRenderer* skinned : ComponentsOf<SkinnedMeshRenderer>(world)) {
        if (!skinned->Visible()) continue;
        const Material& material = skinned->DrawnMaterial();
        const Vec4 colour = ToVec4(material.color);
        skinned->Parts(parts);
        for (const BonePart& part : parts) ApplyLight(material, list.AddMesh(skinned->boneKind, part.size, part.world, colour));
    }
    for (const ParticleSystem* system : ComponentsOf<ParticleSystem>(world)) {
        if (!system->IsActiveAndEnabled()) continue;
        for (const Particle& particle : system->Particles())
            list.AddParticle(particle.position, particle.size, ToVec4(particle.color));
    }
}

void SceneDrawCollector::CollectUi(World& world, DrawList& list) {
    world.GetSystem<UiSystem>().BuildDrawList(_ui);
    for (const UiCanvasDraw& canvas : _ui.canvases) {
        for (const UiDrawItem& item : canvas.items) {
            // An item with both gets its image into the list before its text.
            if (item.image) AddImage(item, list);
            if (item.label) AddLabel(item, list);
        }
    }
}

// An image turned in the screen's plane (a direction arrow) keeps its own size and turns.
void SceneDrawCollector::AddImage(const UiDrawItem& item, DrawList& list) {
    // Corner 0 is bottom-left, 1 top-left, 2 top-right and 3 bottom-right, so the bottom edge
    // gives the turn: an edge pointing straight up means a quarter turn, about 1.57.
    const Vec2 bottom = item.screenCorners[3] - item.screenCorners[0];
    const float turn = std::atan2(bottom.y, bottom.x);
    ScreenBox box = BoxOf(item);
    if (std::abs(turn) > TurnThreshold) {
        // The bounding box of a turned image is too large: a 100 x 100 square at 45 degrees spans
        // about 141. The edge lengths give the real size, and the upright rectangle is set around
        // the same centre with the turn passed separately.
        const Vec2 size(glm::length(bottom), glm::length(item.screenCorners[1] - item.screenCorners[0]));
        const Vec2 centre = (item.screenCorners[0] + item.screenCorners[2]) * 0.5f;
        box = {centre - size * 0.5f, size};
    }
    UiQuad& quad = list.AddUiQuad(box.min, box.size, ToVec4(item.color));
    if (std::abs(turn) > TurnThreshold) quad.rotation = turn;
    if (item.image->type == ImageType::Filled) quad.horizontalFill = item.image->ClampedFill();
    // Without a sprite the quad carries only its colour.
    if (!item.image->sprite) return;
    const SpriteTexture& texture = TextureFor(item.image->sprite);
    quad.textureId = texture.id;
    quad.pixels = texture.pixels;
}

void SceneDrawCollector::AddLabel(const UiDrawItem& item, DrawList& list) {
    const Label& label = *item.label;
    // The height check also protects the division below.
    if (!label.font || label.text.empty() || item.rect.size.y <= 0) return;
    // A rectangle 50 units high that covers 100 pixels gives a scale of 2, so font size 24 becomes
    // 48 pixels. The run gets this upright box even when the element is turned.
    const ScreenBox box = BoxOf(item);
    // Font sizes are in canvas units; the rectangle's height on screen gives the scale.
    const float pixelsPerUnit = box.size.y / item.rect.size.y;
    const Alignment alignment = AlignmentOf(label.alignment);
    TextRun& run = list.AddText(label.text, label.font->Path(), label.DrawnFontSize() * pixelsPerUnit, box.min, box.size,
                                ToVec4(item.color), alignment.horizontal);
    run.fontData = label.font->FileData();
    run.verticalAlign = alignment.vertical;
}

// The sprite must not be null, since an empty entry's weak pointer also locks to null and would
// pass as a match. The returned reference survives later insertions, as unordered_map does not
// move its elements.
const SceneDrawCollector::SpriteTexture& SceneDrawCollector::TextureFor(const std::shared_ptr<Sprite>& sprite) {
    SpriteTexture& texture = _textures[sprite.get()];
    // If a sprite has died and another now sits at its address, the lock yields null and the entry
    // is rebuilt under a new id. Otherwise the pixels read the first time are kept.
    if (texture.sprite.lock() == sprite) return texture;
    auto pixels = std::make_shared<TexturePixels>();
    pixels->width = sprite->Width();
    pixels->height = sprite->Height();
    pixels->rgba = sprite->Pixels();
    // Ids start at 1 and are not reused, so a rebuilt entry cannot be mistaken for the earlier
    // texture.
    texture = {sprite, ++_lastTextureId, std::move(pixels)};
    return texture;
}

} // namespace hf
