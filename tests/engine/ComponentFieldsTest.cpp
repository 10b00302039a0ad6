// The animation, audio and scene components bind their content fields by the names
// the content format uses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ContentFolder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/BindContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StringHash.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraRig.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf::test {
namespace {

// Gives each test a content folder with one material, one animation clip and one sound, and a
// small scene of Root with Hips below it. The tests pass JSON through Bind and then compare the
// component's members.
class ComponentFieldsTest : public ::testing::Test {
protected:
    ComponentFieldsTest() {
        assets.SetRoot(content.Root());
        content.Write("m.json", R"({"color": [0, 1, 0]})");
        content.Write("c.json", R"({"pose": [{"rotation": [0, 0, 10]}]})");
        // Built from a list of characters so that the zero bytes stay in the string; a std::string
        // made from a plain literal would end at the first one. The audio test expects a sample
        // rate of 8000 from this file.
        const std::string wav = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                                 64, 31, 0, 0, -128, 62, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
        content.Write("s.wav", wav);
        // A ref is resolved in two steps: ids turns "hips" into index 0, and objects holds &hips
        // at that index. Fill both together, or a ref would lead to the wrong object.
        ids["hips"] = 0;
        objects.push_back(&hips);
    }

    // Binds every field of `fields` onto `component` as a template would.
    void Bind(const char* type, Component& component, const nlohmann::json& fields) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        // A failed ASSERT here or in the loop returns from Bind only, so the calling test runs on
        // with the fields bound so far. Both also keep the code from using a null entry or the end
        // iterator.
        ASSERT_NE(entry, nullptr) << type;
        for (const auto& item : fields.items()) {
            const std::string& name = item.key();
            const nlohmann::json& value = item.value();
            auto binding = std::find_if(entry->fields.begin(), entry->fields.end(), [&](const FieldBinding& b) { return b.name == name; });
            ASSERT_NE(binding, entry->fields.end()) << type << "." << name;
            const BindContext context{"t.json", "Root", name, &ids, &objects, &assets};
            binding->set(&component, MakeFieldValue(value, context));
        }
    }

    // The order matters: assets, root and hips are initialised from world, and hips also from
    // root, so world must be declared before them.
    ContentFolder content;
    World world;
    Assets& assets = world.GetSystem<Assets>();
    Object& root = world.CreateObject("Root");
    Object& hips = world.CreateObject("Hips", &root);
    StringMap<std::size_t> ids;
    std::vector<Object*> objects;
};

TEST_F(ComponentFieldsTest, RenderersCameraAndRig) {
    auto& mesh = root.AddComponent<MeshRenderer>();
    Bind("MeshRenderer", mesh, {{"kind", "Convex"}, {"size", {1, 2, 3}}, {"convexPoints", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {"material", "m.json"}});
    EXPECT_EQ(mesh.kind, PrimitiveKind::Convex);
    EXPECT_EQ(mesh.size, Vec3(1, 2, 3));
    EXPECT_EQ(mesh.convexPoints.size(), 4u);
    // m.json gives three colour components, so the fourth has to be filled in as 1.
    EXPECT_EQ(mesh.DrawnMaterial().color, (Color{0, 1, 0, 1}));
    auto& skinned = root.AddComponent<SkinnedMeshRenderer>();
    // In nlohmann's brace syntax {{"ref", "hips"}} is an object with one key; the extra braces
    // around it make bones an array of one such object.
    Bind("SkinnedMeshRenderer", skinned, {{"bones", {{{"ref", "hips"}}}}, {"boneKind", "Sphere"}, {"boneSize", {1, 1, 1}}, {"material", "m.json"}});
    ASSERT_EQ(skinned.bones.size(), 1u);
    EXPECT_EQ(skinned.bones[0].Get(), &hips);
    EXPECT_EQ(skinned.boneKind, PrimitiveKind::Sphere);
    // Holds only if a second Load of the same path compares equal to what the binding stored.
    EXPECT_EQ(skinned.SharedMaterial(), assets.Load<Material>("m.json"));
    auto& camera = root.AddComponent<Camera>();
    Bind("Camera", camera, {{"fieldOfView", 40}, {"nearClip", 0.1}, {"farClip", 50}, {"main", false}, {"backgroundColor", "#000000"}});
    EXPECT_EQ(camera.fieldOfView, 40);
    EXPECT_FALSE(camera.main);
    EXPECT_EQ(camera.backgroundColor, (Color{0, 0, 0, 1}));
    auto& rig = root.AddComponent<CameraRig>();
    Bind("CameraRig", rig, {{"follow", {{"ref", "hips"}}}, {"lookAt", {{"ref", "hips"}}}, {"offset", {0, 1, -5}}, {"followSmoothing", 2}});
    EXPECT_EQ(rig.follow.Get(), &hips);
    EXPECT_EQ(rig.offset, Vec3(0, 1, -5));
    EXPECT_EQ(rig.followSmoothing, 2);
}

TEST_F(ComponentFieldsTest, AnimatorAudioSourceAndParticles) {
    auto& animator = root.AddComponent<Animator>();
    Bind("Animator", animator, {{"clip", "c.json"}, {"speed", 0.5}, {"controller", nullptr}});
    EXPECT_EQ(animator.clip, assets.Load<AnimationClip>("c.json"));
    // 0.5, like the volume 0.25 below, is exact in binary, so the float can be compared with
    // EXPECT_EQ.
    EXPECT_EQ(animator.speed, 0.5f);
    auto& source = root.AddComponent<AudioSource>();
    Bind("AudioSource", source, {{"clip", "s.wav"}, {"volume", 0.25}, {"loop", true}, {"playOnAwake", false}});
    ASSERT_NE(source.clip, nullptr);
    EXPECT_EQ(source.clip->sampleRate, 8000);
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_TRUE(source.loop);
    auto& particles = root.AddComponent<ParticleSystem>();
    // Fields with no expectation below are still covered in part: Bind fails on any name that the
    // registry does not list for the type.
    Bind("ParticleSystem", particles,
         {{"playOnAwake", false}, {"looping", true}, {"duration", 2}, {"burstCount", 3}, {"rate", 4}, {"maxParticles", 9},
          {"lifetime", 0.5}, {"speed", 1}, {"size", 0.2}, {"gravity", 1}, {"drag", 2}, {"collisionLayers", 128}, {"spreadAngle", 180}, {"startColor", {1, 0, 0}},
          {"colorOverLifetime", true}, {"gradientStart", {1, 1, 1}}, {"gradientEnd", {0, 0, 0, 0}}, {"destroyWhenDone", true}});
    EXPECT_EQ(particles.burstCount, 3);
    EXPECT_EQ(particles.maxParticles, 9);
    EXPECT_EQ(particles.drag, 2.0f);
    EXPECT_EQ(particles.collisionLayers, 128);
    EXPECT_EQ(particles.startColor, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(particles.colorOverLifetime);
    EXPECT_TRUE(particles.destroyWhenDone);
}

} // namespace
} // namespace hf::test
