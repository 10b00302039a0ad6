/*
 * Checks how a World is turned into a DrawList: the camera, meshes, particles and UI that one
 * frame will draw. The fixture builds a small scene with one box, one filled image and one label,
 * and each test changes it or adds to it before collecting again. Expected list sizes therefore
 * include the fixture's own items, which usually stand at index 0. Collecting reads the scene as
 * it is at that moment, and only particles need a World::Frame first, to be emitted.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace hf::test {
namespace {

constexpr const char* CjkFont = "fonts/UiFont.json";

// glm matrices are column-major, so the fourth column holds the position.
Vec3 Translation(const glm::mat4& matrix) { return Vec3(matrix[3]); }

// A camera, meshes, particles and an overlay canvas with an image and a label.
class SceneDrawCollectorTest : public ::testing::Test {
protected:
    SceneDrawCollectorTest() {
        camera.GetTransform().SetPosition({0, 2, -10});
        camera.backgroundColor = {0.1f, 0.2f, 0.3f, 1};

        box.GetTransform().SetPosition({3, 0, 0});
        boxRenderer.size = {2, 1, 1};
        boxRenderer.OwnMaterial().color = {1, 0, 0, 1};

        Object& canvasObject = world.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        // Created before the label and under the same canvas, which is why the image comes first
        // in the UI order the tests expect.
        image = &AddElement(canvasObject, "Bar", {100, 200}, {400, 50}).AddComponent<Image>();
        image->color = {0, 1, 0, 1};
        image->type = ImageType::Filled;
        image->fillAmount = 0.25f;
        label = &AddElement(canvasObject, "Title", {500, 2000}, {600, 120}).AddComponent<Label>();
        label->text = "Hiltfall";
        label->fontSize = 80;
        label->alignment = TextAlignment::BottomRight;
        label->font = world.GetSystem<Assets>().Load<Font>(CjkFont);
    }

    // A rectangle of `size` reference pixels with its bottom-left corner at `corner`.
    Object& AddElement(Object& canvas, const std::string& name, Vec2 corner, Vec2 size) {
        Object& object = world.CreateObject(name, &canvas);
        RectTransform& rect = object.AddComponent<RectTransform>();
        // With anchors and pivot all at the parent's bottom-left corner, anchoredPosition is
        // simply the rectangle's own bottom-left corner and sizeDelta its full size. The tests can
        // then expect the same numbers in the draw list.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0);
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return object;
    }

    DrawList Collect() {
        DrawList list;
        list.AddUiQuad({0, 0}, {1, 1}, Vec4(1));  // left from a previous frame: must go
        collector.Collect(world, list);
        return list;
    }

    // Members are initialised in the order they are declared, so the world must stay above the
    // references made from it, and the box above its renderer. The world is also destroyed after
    // the collector.
    World world;
    Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
    Object& box = world.CreateObject("Box");
    MeshRenderer& boxRenderer = box.AddComponent<MeshRenderer>();
    // Both stay null until the constructor body has made the canvas they belong to.
    Image* image = nullptr;
    Label* label = nullptr;
    // One collector serves every Collect in a test, as it would from frame to frame, so texture
    // ids from two lists can be compared.
    SceneDrawCollector collector;
};

TEST_F(SceneDrawCollectorTest, CameraMeshesAndUiComeInDrawOrder) {
    // Without its font the label would lay out nothing, so a failed load is reported here rather
    // than as a missing text run.
    ASSERT_TRUE(label->font);
    const DrawList list = Collect();

    EXPECT_EQ(list.camera.view, camera.ViewMatrix());
    EXPECT_EQ(list.camera.projection, camera.ProjectionMatrix());
    EXPECT_EQ(list.camera.clearColour, Vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(list.screenSize, Vec2(1125, 2436));

    ASSERT_EQ(list.Meshes().size(), 1u);
    const MeshDraw& mesh = list.Meshes()[0];
    EXPECT_EQ(mesh.kind, PrimitiveKind::Box);
    EXPECT_EQ(mesh.size, Vec3(2, 1, 1));
    EXPECT_EQ(Translation(mesh.world), Vec3(3, 0, 0));
    EXPECT_EQ(mesh.colour, Vec4(1, 0, 0, 1));

    ASSERT_EQ(list.UiOrder().size(), 2u);
    EXPECT_EQ(list.UiOrder()[0].type, DrawList::UiItem::Type::Quad);
    EXPECT_EQ(list.UiOrder()[1].type, DrawList::UiItem::Type::Text);
    // Exactly one quad also shows that the stale one Collect put in beforehand was cleared.
    ASSERT_EQ(list.UiQuads().size(), 1u);
    const UiQuad& bar = list.UiQuads()[0];
    EXPECT_NEAR(bar.position.x, 100, 1e-3f);
    EXPECT_NEAR(bar.position.y, 200, 1e-3f);
    EXPECT_NEAR(bar.size.x, 400, 1e-3f);
    EXPECT_NEAR(bar.size.y, 50, 1e-3f);
    EXPECT_EQ(bar.colour, Vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(bar.horizontalFill, 0.25f);
    // An image without a sprite has no texture, which the list marks with id 0.
    EXPECT_EQ(bar.textureId, 0u);

    ASSERT_EQ(list.TextRuns().size(), 1u);
    const TextRun& title = list.TextRuns()[0];
    EXPECT_EQ(title.text, "Hiltfall");
    EXPECT_EQ(title.fontFile, label->font->Path());
    EXPECT_NEAR(title.pixelSize, 80, 1e-3f);
    EXPECT_NEAR(title.position.x, 500, 1e-3f);
    EXPECT_NEAR(title.position.y, 2000, 1e-3f);
    EXPECT_NEAR(title.size.x, 600, 1e-3f);
    // The label's single BottomRight setting is split into a horizontal and a vertical alignment.
    EXPECT_EQ(title.align, TextAlign::Right);
    EXPECT_EQ(title.verticalAlign, TextVerticalAlign::Bottom);
}

TEST_F(SceneDrawCollectorTest, HiddenThingsAreSkipped) {
    Object& off = world.CreateObject("Off");
    off.AddComponent<MeshRenderer>();
    // Two different ways to hide a mesh: here the whole object is inactive, while the next one is
    // an active object with its renderer switched off. The UI pair below is hidden in the same two
    // ways.
    off.SetActive(false);
    world.CreateObject("Disabled").AddComponent<MeshRenderer>().SetEnabled(false);
    label->SetEnabled(false);
    image->GetObject().SetActive(false);
    const DrawList list = Collect();
    EXPECT_EQ(list.Meshes().size(), 1u);
    EXPECT_TRUE(list.UiOrder().empty());

    // A label without a font or text lays out nothing, so it draws nothing.
    label->SetEnabled(true);
    // The font is still set, so it is the empty text alone that keeps the label from drawing.
    label->text.clear();
    EXPECT_TRUE(Collect().TextRuns().empty());
}

TEST_F(SceneDrawCollectorTest, WithoutAMainCameraOnlyTheUiIsDrawn) {
    // The camera object is still there and active, but no longer the main one. Meshes need a view
    // to be drawn, whereas the overlay canvas is laid out on the screen and keeps both its items.
    camera.main = false;
    const DrawList list = Collect();
    EXPECT_TRUE(list.Meshes().empty());
    EXPECT_EQ(list.UiOrder().size(), 2u);
}

TEST_F(SceneDrawCollectorTest, SkinnedPartsAndParticlesAreAddedInTheirMaterialColour) {
    Object& body = world.CreateObject("Body");
    Object& bone = world.CreateObject("Bone", &body);
    bone.GetTransform().SetPosition({0, 1, 0});
    SkinnedMeshRenderer& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.bones = {&bone};
    skin.boneKind = PrimitiveKind::Sphere;
    skin.OwnMaterial().color = {0, 0, 1, 1};
    ParticleSystem& sparks = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.burstCount = 4;
    sparks.Play();
    // Play alone is not enough for the checks below: a frame has to pass so that the particles
    // exist when the scene is collected.
    world.Frame(1.0f / 60);

    const DrawList list = Collect();
    // Index 0 is the fixture's box and index 1 the single bone, drawn as a sphere at the bone's
    // place and not at the body's.
    ASSERT_EQ(list.Meshes().size(), 2u);
    EXPECT_EQ(list.Meshes()[1].kind, PrimitiveKind::Sphere);
    EXPECT_EQ(Translation(list.Meshes()[1].world), Vec3(0, 1, 0));
    EXPECT_EQ(list.Meshes()[1].colour, Vec4(0, 0, 1, 1));
    // Compared with the system's own count instead of the burst of 4, so the test does not depend
    // on how many are still alive. The next check makes sure that index 0 exists.
    ASSERT_EQ(list.Particles().size(), sparks.Particles().size());
    ASSERT_FALSE(list.Particles().empty());
    EXPECT_EQ(list.Particles()[0].position, sparks.Particles()[0].position);
    const Color& drawn = sparks.Particles()[0].color;
    // A particle is drawn in its own current colour, taken over channel by channel.
    EXPECT_EQ(list.Particles()[0].colour, Vec4(drawn.r, drawn.g, drawn.b, drawn.a));

    // No frame passes after this, so the particles themselves are still there and only the
    // disabled component hides them.
    sparks.SetEnabled(false);
    EXPECT_TRUE(Collect().Particles().empty());
}

// A glowing material keeps its glow and its indifference to light in every draw it makes;
// a renderer says whether its part is outlined.
TEST_F(SceneDrawCollectorTest, DrawsCarryTheirMaterialsGlowAndLighting) {
    Object& body = world.CreateObject("Body");
    SkinnedMeshRenderer& skin = body.AddComponent<SkinnedMeshRenderer>();
    // Each bone makes a draw of its own, so this one renderer adds two meshes, and both must carry
    // the glow.
    skin.bones = {&world.CreateObject("Bone", &body), &world.CreateObject("Bone2", &body)};
    Material glow;
    glow.emission = Color{0.1f, 0.8f, 1.0f, 1};
    glow.unlit = true;
    skin.OwnMaterial() = glow;
    MeshRenderer& blade = world.CreateObject("Blade").AddComponent<MeshRenderer>();
    blade.kind = PrimitiveKind::Convex;
    // Four points, the corners of a tetrahedron, are the fewest that enclose a volume.
    blade.convexPoints = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    blade.OwnMaterial() = glow;
    blade.outlined = false;

    const DrawList list = Collect();
    // One box, one blade and two bones. The blade stands at index 1 although it was created after
    // the body, because plain mesh renderers are listed before skinned ones.
    ASSERT_EQ(list.Meshes().size(), 4u);
    EXPECT_TRUE(list.Meshes()[0].lit) << "the plain box";
    EXPECT_EQ(list.Meshes()[0].emission, Vec3(0));
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(list.Meshes()[i].lit) << i;
        // The draw takes only red, green and blue from the emission; its alpha is dropped.
        EXPECT_EQ(list.Meshes()[i].emission, Vec3(0.1f, 0.8f, 1.0f)) << i;
    }
    EXPECT_EQ(list.Meshes()[1].kind, PrimitiveKind::Convex);
    EXPECT_FALSE(list.Meshes()[1].outlined);
    EXPECT_TRUE(list.Meshes()[0].outlined);
}

TEST_F(SceneDrawCollectorTest, EachSpriteKeepsOneTexture) {
    // One pixel of four bytes, red and opaque. The local pointer keeps this sprite alive after the
    // image is given another, so the second sprite cannot end up at the same address and be
    // mistaken for it.
    auto sprite = std::make_shared<Sprite>("a.png", 1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    image->sprite = sprite;
    const DrawList first = Collect();
    const DrawList second = Collect();
    ASSERT_NE(first.UiQuads()[0].textureId, 0u);
    EXPECT_EQ(first.UiQuads()[0].textureId, second.UiQuads()[0].textureId);
    // Compares the pointers, so both frames must share one copy of the pixels instead of making a
    // new one each time.
    EXPECT_EQ(first.UiQuads()[0].pixels, second.UiQuads()[0].pixels);
    ASSERT_TRUE(first.UiQuads()[0].pixels);
    EXPECT_EQ(first.UiQuads()[0].pixels->rgba, sprite->Pixels());

    image->sprite = std::make_shared<Sprite>("b.png", 1, 1, std::vector<std::uint8_t>{0, 0, 255, 255});
    const DrawList swapped = Collect();
    // The image is the same, so the texture must follow the sprite and not the component that
    // shows it.
    EXPECT_NE(swapped.UiQuads()[0].textureId, first.UiQuads()[0].textureId);
    EXPECT_EQ(swapped.UiQuads()[0].pixels->rgba, image->sprite->Pixels());
}

TEST_F(SceneDrawCollectorTest, ACanvasSeenThroughTheCameraLandsWhereTheCameraShowsIt) {
    Object& worldCanvas = world.CreateObject("WorldCanvas");
    Canvas& canvas = worldCanvas.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    // Created as an overlay, it was placed over the screen: put it back in the world.
    worldCanvas.GetTransform().SetPosition({2, 2, 0});
    worldCanvas.GetTransform().SetLocalScale(Vec3(1));
    canvas.worldCamera = &camera.GetObject();
    // The overlay canvas keeps the lower default order, which puts this canvas's quad at index 1.
    canvas.sortOrder = 1;
    worldCanvas.GetComponent<RectTransform>()->sizeDelta = {2, 1};  // the canvas made its own
    Object& plate = world.CreateObject("Plate", &worldCanvas);
    RectTransform& plateRect = plate.AddComponent<RectTransform>();
    // Anchors from 0 to 1 with no extra size stretch the plate over the whole canvas, so the quad
    // found below has the canvas's own extent.
    plateRect.anchorMin = Vec2(0);
    plateRect.anchorMax = Vec2(1);
    plateRect.sizeDelta = Vec2(0);
    plate.AddComponent<Image>();

    const DrawList list = Collect();
    ASSERT_EQ(list.UiQuads().size(), 2u);
    const UiQuad& quad = list.UiQuads()[1];  // drawn after the overlay's, its sort order being higher
    // The canvas is 2 by 1 and centred on (2, 2, 0), so it reaches from x = 1 to 3 and from y =
    // 1.5 to 2.5. Projecting these two corners with the camera gives the rectangle the quad must
    // cover.
    const Vec2 low = camera.WorldToScreenPoint({1, 1.5f, 0});
    const Vec2 high = camera.WorldToScreenPoint({3, 2.5f, 0});
    EXPECT_NEAR(quad.position.x, low.x, 0.5f);
    EXPECT_NEAR(quad.position.y, low.y, 0.5f);
    EXPECT_NEAR(quad.size.x, high.x - low.x, 0.5f);
    EXPECT_NEAR(quad.size.y, high.y - low.y, 0.5f);
    // The camera stands at x = 0 and the whole canvas at x = 1 or more, so a mirrored projection
    // would put the quad left of the middle, at 562.5.
    EXPECT_GT(quad.position.x, 1125 / 2.0f) << "world +x is screen right";
}

// A direction arrow turned a quarter in the screen's plane keeps its own size and turns.
TEST_F(SceneDrawCollectorTest, AnImageTurnedInTheScreensPlaneKeepsItsSizeAndTurns) {
    Object& canvasObject = world.CreateObject("Arrows");
    canvasObject.AddComponent<Canvas>().sortOrder = 2;
    Object& arrow = AddElement(canvasObject, "Arrow", {300, 400}, {200, 50});
    arrow.AddComponent<Image>();
    arrow.GetTransform().SetLocalRotation(math::FromEuler(Vec3(0, 0, 90)));

    const DrawList list = Collect();
    ASSERT_EQ(list.UiQuads().size(), 2u);
    const UiQuad& quad = list.UiQuads()[1];
    // Size is that of the upright rectangle, with the turn kept apart in `rotation`. Taking the
    // bounds of the turned image instead would give 50 by 200.
    EXPECT_NEAR(quad.size.x, 200, 0.5f);
    EXPECT_NEAR(quad.size.y, 50, 0.5f);
    EXPECT_NEAR(quad.rotation, glm::radians(90.0f), 1e-3f);
    // Turned about its bottom-left pivot: the centre now lies left of it.
    EXPECT_NEAR(quad.position.x + quad.size.x / 2, 300 - 25, 0.5f);
    // The centre of a 200 by 50 rectangle lies at (100, 25) from its bottom-left corner. A quarter
    // turn counterclockwise takes that to (-25, 100), so from the pivot at (300, 400) the centre
    // comes to (275, 500). The quad's position is the corner before turning, which is why half the
    // unturned size is added to it.
    EXPECT_NEAR(quad.position.y + quad.size.y / 2, 400 + 100, 0.5f);
    EXPECT_EQ(list.UiQuads()[0].rotation, 0) << "upright images stay upright";
}

} // namespace
} // namespace hf::test
