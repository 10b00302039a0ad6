/*
 * Checks how renderer content is read from JSON and what a renderer then hands over for drawing.
 * The tests write small files into a content folder, load them through the Assets system of a
 * World, and attach the results to renderers on objects of that World. Bad content has to surface
 * as a ContentError whose text leads back to the file and field. The later tests follow the choice
 * between shared material, own copy and default, and the parts a skinned renderer yields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf::test {
namespace {

// gtest builds a new fixture for each test, so files and loaded assets do not carry over. The
// declaration order matters: assets is a reference taken out of world, so world has to be
// constructed first.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        assets.SetRoot(content.Root());
        content.Write("materials/red.json", R"({"color": [1, 0, 0, 1], "emission": "#ff8000", "unlit": true})");
        // Three numbers and no emission on purpose: alpha has to default to 1 and emission has to
        // stay empty.
        content.Write("materials/gray.json", R"({"color": [0.5, 0.5, 0.5]})");
    }

    ContentFolder content;
    World world;
    Assets& assets = world.GetSystem<Assets>();
};

TEST_F(RendererTest, MaterialAssetReadsItsFields) {
    const auto red = assets.Load<Material>("materials/red.json");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->color, (Color{1, 0, 0, 1}));
    ASSERT_TRUE(red->emission.has_value());
    // The hex pair 80 is 128, so green becomes 128 / 255, about 0.502.
    EXPECT_NEAR(red->emission->g, 128 / 255.0f, 1e-6f);
    EXPECT_TRUE(red->unlit);
    EXPECT_FALSE(assets.Load<Material>("materials/gray.json")->emission.has_value());
}

TEST_F(RendererTest, InvalidMaterialIsRefusedNamingFileAndField) {
    content.Write("materials/bad.json", R"({"color": [1, 0]})");
    // A misspelt key has to be refused, not skipped, or the material would quietly load with a
    // default colour.
    content.Write("materials/typo.json", R"({"colour": [1, 0, 0]})");
    for (const char* file : {"materials/bad.json", "materials/typo.json"}) {
        try {
            assets.Load<Material>(file);
            ADD_FAILURE() << file << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
            // "colo" is the part that "color" and "colour" share, so one check serves both files.
            EXPECT_NE(std::string(error.what()).find("colo"), std::string::npos) << error.what();
        }
    }
}

// A convex part is the hull of its points; points that enclose nothing would draw nothing.
TEST_F(RendererTest, ConvexMeshIsTheHullOfAVolumeOrRefusedNamingFileObjectAndField) {
    // Each call overwrites the same Blade.json, so it loads through a fresh World; an asset loaded
    // by an earlier call cannot answer for the new text. The points are spliced in as raw JSON,
    // which lets a case pass malformed lists too.
    const auto blade = [&](const std::string& points) {
        content.Write("Blade.json", R"({"name": "Sword", "children": [{"name": "Blade", "components": [
            {"type": "MeshRenderer", "fields": {"kind": "Convex", "convexPoints": )" + points + "}}]}]}");
        World fresh;
        fresh.GetSystem<Assets>().SetRoot(content.Root());
        return fresh.GetSystem<Assets>().Load<Template>("Blade.json");
    };
    // Only 0.01 deep, with a volume of 0.00012, so the flatness check must not take a thin but
    // real solid for a plane.
    EXPECT_NE(blade("[[-0.03, 0, 0], [0.03, 0, 0], [0, 0, 0.01], [0, 1.2, 0]]"), nullptr) << "a thin tetrahedron";
    // The count is checked apart from the shape: four equal points and the five points of the flat
    // blade pass the count and fail because they span no volume.
    const struct {
        const char* label;
        const char* points;
        const char* reason;
    } refused[] = {
        {"three points", "[[0, 0, 0], [1, 0, 0], [0, 1, 0]]", "at least 4 points"},
        {"not a list", "[0, 0, 0]", "at least 4 points"},
        {"one point four times", "[[1, 1, 1], [1, 1, 1], [1, 1, 1], [1, 1, 1]]", "one plane"},
        {"on a line", "[[0, 0, 0], [0, 1, 0], [0, 2, 0], [0, 3, 0]]", "one plane"},
        {"a flat blade", "[[-0.03, 0, 0], [0.03, 0, 0], [0.03, 1, 0], [-0.03, 1, 0], [0, 1.2, 0]]", "one plane"},
        {"a point that is no point", "[[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, \"x\"]]", "expected"},
    };
    for (const auto& c : refused) {
        try {
            blade(c.points);
            ADD_FAILURE() << c.label << " was accepted";
        } catch (const ContentError& error) {
            // The message leads from file to object path to component and field, so the author of
            // the content can find the entry.
            EXPECT_THAT(error.what(), testing::HasSubstr("Blade.json: Sword/Blade: MeshRenderer.convexPoints")) << c.label;
            EXPECT_THAT(error.what(), testing::HasSubstr(c.reason)) << c.label;
        }
    }
}

TEST_F(RendererTest, OwnColourLeavesTheSharedAssetAndOtherRenderersAlone) {
    const auto red = assets.Load<Material>("materials/red.json");
    MeshRenderer& cube = world.CreateObject("Cube").AddComponent<MeshRenderer>();
    MeshRenderer& other = world.CreateObject("Other").AddComponent<MeshRenderer>();
    cube.SetSharedMaterial(red);
    other.SetSharedMaterial(red);
    // OwnMaterial gives this renderer a private copy of the shared material, and the write lands
    // there. Writing through the shared asset would recolour the other cube as well.
    cube.OwnMaterial().color = {0, 0, 1, 1};
    EXPECT_EQ(cube.DrawnMaterial().color, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(cube.DrawnMaterial().unlit);  // the copy keeps the rest of the look
    EXPECT_EQ(red->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(other.DrawnMaterial().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(assets.Load<Material>("materials/red.json")->color, (Color{1, 0, 0, 1}));
}

TEST_F(RendererTest, MaterialSwapReplacesTheOwnCopyAndNoMaterialDrawsDefault) {
    SkinnedMeshRenderer& body = world.CreateObject("Body").AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body.DrawnMaterial().color, Material::Default().color);
    // With no shared material set, the own copy starts from the default; the next check proves
    // that the default itself was not written to.
    body.OwnMaterial().color = {0, 1, 0, 1};
    EXPECT_EQ(Material::Default().color, (Color{}));
    body.SetSharedMaterial(assets.Load<Material>("materials/gray.json"));
    EXPECT_FALSE(body.HasOwnMaterial());
    EXPECT_EQ(body.DrawnMaterial().color, (Color{0.5f, 0.5f, 0.5f, 1}));
    // A missing file does not throw here, unlike a malformed one, and the renderer falls back to
    // the default look.
    body.SetSharedMaterial(assets.Load<Material>("materials/missing.json"));
    EXPECT_EQ(body.DrawnMaterial().color, Material::Default().color);
}

TEST_F(RendererTest, SkinnedRendererGivesOnePartPerLivingVisibleBone) {
    Object& body = world.CreateObject("Body");
    Object& hips = world.CreateObject("Hips", &body);
    Object& arm = world.CreateObject("Arm", &hips);
    Object& leg = world.CreateObject("Leg", &hips);
    hips.GetTransform().SetLocalPosition({0, 1, 0});
    arm.GetTransform().SetLocalPosition({0.5f, 0, 0});
    SkinnedMeshRenderer& renderer = body.AddComponent<SkinnedMeshRenderer>();
    renderer.bones = {&hips, &arm, &leg};
    // One size for three bones: the first part takes it, and the bones past the end of the list
    // fall back to boneSize.
    renderer.boneSizes = {{0.3f, 0.3f, 0.3f}};
    std::vector<BonePart> parts;
    renderer.Parts(parts);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].size, Vec3(0.3f));
    EXPECT_EQ(parts[1].size, renderer.boneSize);
    // Column 3 of the matrix is the translation: the arm's (0.5, 0, 0) on top of the hips' (0, 1,
    // 0).
    EXPECT_EQ(Vec3(parts[1].world[3]), Vec3(0.5f, 1, 0));
    world.Destroy(arm);
    leg.SetActive(false);
    world.Frame(0.02f);
    // The same vector is passed again without clearing, so a size of 1 also shows that Parts
    // replaces the old content. The bone list was not edited; the destroyed arm and the inactive
    // leg are left out by Parts.
    renderer.Parts(parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(Vec3(parts[0].world[3]), Vec3(0, 1, 0));
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.Visible());
}

} // namespace
} // namespace hf::test
