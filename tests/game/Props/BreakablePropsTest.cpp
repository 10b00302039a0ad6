/*
 * Checks props that react to being struck: glass that breaks into shards, and a brick wall that
 * knocks. Touches are delivered straight to the components, and the sounds they cause are read
 * with NewPlays, which gives those since its previous call, so calling it and ignoring the result
 * clears old ones. Most of the checks concern the gates that space the sounds out, which run on
 * game time and are restarted even by a sound the player has muted.
 */
#include "game/Props/BrickWall.h"
#include "game/Props/GlassPiece.h"
#include "game/Props/GlassWall.h"

#include <gtest/gtest.h>

#include "support/PropsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/MeshRenderer.h"

namespace hf::game::test {
namespace {

class BreakablePropsTest : public PropsFixture {
protected:
    // A pane with two shards, built as content would give it.
    GlassWall& MakeGlass() {
        Object& root = world->CreateObject("Glass");
        // Clear of the hero and the sword, so only the test's own touches reach the shards.
        root.GetTransform().SetPosition(Vec3(4, 0, 0));
        // The wall is assembled while inactive so that it wakes with its lists, collider and clips
        // already filled.
        root.SetActive(false);
        GlassWall& wall = root.AddComponent<GlassWall>();
        wall.collider = &root.AddComponent<BoxCollider>();
        wall.audioSource = &root.AddComponent<AudioSource>();
        // The order matters because sounds are chosen by index: the first two belong to the
        // breaking pane and the last two to shards being touched.
        wall.audioClips = Clips({"break0", "break1", "shard2", "shard3"});
        for (int i = 0; i < 2; ++i) {
            Object& shard = world->CreateObject("Shard", &root);
            Rigidbody& body = shard.AddComponent<Rigidbody>();
            // A whole pane keeps its shards frozen, without collision and unseen. Breaking it
            // reverses all three.
            body.SetKinematic(true);
            BoxCollider& collider = shard.AddComponent<BoxCollider>();
            collider.SetEnabled(false);
            MeshRenderer& mesh = shard.AddComponent<MeshRenderer>();
            mesh.SetEnabled(false);
            shard.AddComponent<GlassPiece>();
            wall.rbs.push_back(&body);
            wall.colliders.push_back(&collider);
            wall.meshes.push_back(&mesh);
        }
        // The mesh of the whole pane goes in last, after those of the shards: breaking shows the
        // others and hides this one, and Shattered relies on that position.
        wall.meshes.push_back(&root.AddComponent<MeshRenderer>());
        root.SetActive(true);
        return wall;
    }

    static bool Shattered(const GlassWall& wall) {
        bool shards = true;
        for (const auto& body : wall.rbs) shards = shards && !body->IsKinematic();
        for (const auto& collider : wall.colliders) shards = shards && collider->Enabled();
        // The last mesh is left out because it is the pane, which must be hidden. Adding 1 to the
        // index, instead of taking 1 from the size, keeps the unsigned bound from wrapping on an
        // empty list.
        for (std::size_t i = 0; i + 1 < wall.meshes.size(); ++i) shards = shards && wall.meshes[i]->Enabled();
        return shards && !wall.collider->Enabled() && !wall.meshes.back()->Enabled();
    }
};

TEST_F(BreakablePropsTest, TheHerosBodyOrTheSwordShattersGlassAndNothingElse) {
    for (Object* breaker : {heroPart, &SwordObject()}) {
        NewPlays();  // the last pane's shards may still clink against the hero
        GlassWall& wall = MakeGlass();
        // The stranger touches the same pane first, so the break that follows can only come from
        // the second touch.
        Touch(wall, *stranger);
        EXPECT_FALSE(Shattered(wall)) << "a stranger leaves the pane whole";
        Touch(wall, *breaker);
        EXPECT_TRUE(Shattered(wall)) << breaker->Name();
        const auto played = NewPlays();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(played[0] == "break0" || played[0] == "break1") << played[0];
        EXPECT_EQ(wall.rbs[0]->GetObject().Parent(), &wall.GetObject()) << "shards stay under their wall";
        Seconds(0.6f);
    }
}

TEST_F(BreakablePropsTest, GlassSoundsShareAGateOfGameTimeThatAMutedSoundRestartsToo) {
    GlassWall& wall = MakeGlass();
    GlassPiece& shard = *wall.rbs[0]->GetObject().GetComponent<GlassPiece>();
    wall.BreakGlass();
    NewPlays();
    world->GetTime().timeScale = 0.2f;
    Seconds(2.0f);  // 0.4 s of game time: still inside the gate
    Touch(shard, SwordObject());
    EXPECT_TRUE(NewPlays().empty());
    Seconds(0.6f);  // 0.52 s of game time
    // The gate is open here, so the silence is due to who touches. The hero's touch at the same
    // moment does clink, so a refused toucher does not restart the gate.
    Touch(shard, *stranger);
    EXPECT_TRUE(NewPlays().empty()) << "only the hero or the sword makes a shard clink";
    Touch(shard, *heroPart);
    const auto clink = NewPlays();
    ASSERT_EQ(clink.size(), 1u);
    EXPECT_TRUE(clink[0] == "shard2" || clink[0] == "shard3") << clink[0];

    world->GetTime().timeScale = 1;
    Seconds(0.6f);
    SetSound(false);
    wall.Sound(0);
    EXPECT_TRUE(NewPlays().empty());
    SetSound(true);
    // By now 0.9 s have passed since the last audible clink but only 0.3 s since the muted sound,
    // so only a restart by the muted one explains the silence.
    Seconds(0.3f);
    wall.Sound(1);
    EXPECT_TRUE(NewPlays().empty()) << "the muted sound restarted the gate";
    Seconds(0.3f);
    // This is 0.6 s after the muted sound and 0.3 s after the refused one. It plays, so a refused
    // request does not extend the gate.
    wall.Sound(1);
    EXPECT_EQ(NewPlays(), std::vector<std::string>{"break1"});
}

// Time runs at normal speed here, so the waits are game seconds. The second of two calls in a row
// is dropped, and so is one 1.9 s later, while 2.1 s is enough.
TEST_F(BreakablePropsTest, ABrickWallKnocksAtMostOnceEveryTwoGameSeconds) {
    Object& root = world->CreateObject("Bricks");
    BrickWall& wall = root.AddComponent<BrickWall>();
    wall.audioSource = &root.AddComponent<AudioSource>();
    wall.audioSource->clip = Clips({"knock"})[0];
    Seconds(1.0f);  // 2.1 s since the world began
    wall.PlaySound();
    wall.PlaySound();
    EXPECT_EQ(NewPlays(), std::vector<std::string>{"knock"});
    Seconds(1.9f);
    wall.PlaySound();
    EXPECT_TRUE(NewPlays().empty());
    Seconds(0.2f);
    SetSound(false);
    wall.PlaySound();
    SetSound(true);
    // The last audible knock is now 4 s old, but the muted one is only 1.9 s old, and it is the
    // muted one that the gate counts from.
    Seconds(1.9f);
    wall.PlaySound();
    EXPECT_TRUE(NewPlays().empty()) << "a muted knock restarts the gate";
    Seconds(0.2f);
    wall.PlaySound();
    EXPECT_EQ(NewPlays(), std::vector<std::string>{"knock"});
}

} // namespace
} // namespace hf::game::test
