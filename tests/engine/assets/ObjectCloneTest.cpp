/*
 * Checks that an ObjectClone of a live object tree, built through World::Instantiate, carries over
 * the current values, redirects references that point inside the tree to the matching copies and
 * keeps those that point outside. The fixture's constructor builds the source tree once per test,
 * and its raw pointers let a test compare copy and original by address. The second test covers
 * inactive children and a component type that makes cloning fail.
 */
#include "engine/assets/ObjectClone.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/BindProbe.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace hf::test {
namespace {

// A live tree: root (probe) with a child (probe), cross references inside and one
// reference to an object outside.
class ObjectCloneTest : public ::testing::Test {
protected:
    ObjectCloneTest() {
        outside = &world.CreateObject("Outside");
        root = &world.CreateObject("Arrow");
        root->SetLayer(5);
        root->GetTransform().SetLocalPosition(Vec3(1, 2, 3));
        child = &world.CreateObject("Image", root);
        child->GetTransform().SetLocalPosition(Vec3(0, 4, 0));
        rootProbe = &root->AddComponent<BindProbe>();
        childProbe = &child->AddComponent<BindProbe>();
        rootProbe->count = 7;
        rootProbe->peer = childProbe;
        rootProbe->target = outside;
        // Mixes a child, an outsider and the root itself, so the copied list must keep its order
        // while only the first and last entries are redirected.
        rootProbe->targets = {child, outside, root};
        childProbe->peer = rootProbe;
        // Switched off so that the copy has a non-default flag to carry over; a copy that ignored
        // the flag would come out enabled.
        childProbe->SetEnabled(false);
    }

    World world;
    Object* outside = nullptr;
    Object* root = nullptr;
    Object* child = nullptr;
    BindProbe* rootProbe = nullptr;
    BindProbe* childProbe = nullptr;
};

TEST_F(ObjectCloneTest, CopiesTheTreeWithItsCurrentValuesAndRetargetsInnerReferences) {
    Object& parent = world.CreateObject("Pool");
    Object& copy = world.Instantiate(ObjectClone(*root), &parent);

    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Name(), "Arrow");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    ASSERT_EQ(copy.Children().size(), 1u);
    Object& copyChild = *copy.Children()[0];
    EXPECT_EQ(copyChild.GetTransform().LocalPosition(), Vec3(0, 4, 0));

    auto* probe = copy.GetComponent<BindProbe>();
    auto* childCopy = copyChild.GetComponent<BindProbe>();
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(childCopy, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->peer.Get(), childCopy) << "a reference into the original points into the copy";
    EXPECT_EQ(childCopy->peer.Get(), probe);
    EXPECT_EQ(probe->target.Get(), outside) << "a reference outside the original is kept";
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0].Get(), &copyChild);
    EXPECT_EQ(probe->targets[1].Get(), outside);
    EXPECT_EQ(probe->targets[2].Get(), &copy);
    EXPECT_FALSE(childCopy->Enabled());

    EXPECT_TRUE(probe->peerBoundAtAwake) << "creation runs after every value is in place";
    // The probe records what it saw when it awoke, so a copy that filled in count only afterwards
    // would fail here although the check of count above passes.
    EXPECT_EQ(probe->countAtAwake, 7);
    EXPECT_EQ(rootProbe->peer.Get(), childProbe) << "the original is untouched";
    // References copied after the clone are plain copies again.
    Ref<BindProbe> later = rootProbe->peer;
    EXPECT_EQ(later.Get(), childProbe);
}

TEST_F(ObjectCloneTest, AnInactiveOriginalGivesAnInactiveCopyAndAComponentThatCannotBeCopiedRefusesIt) {
    child->SetActive(false);
    Object& copy = world.Instantiate(ObjectClone(*root));
    EXPECT_FALSE(copy.Children()[0]->ActiveInHierarchy());

    child->AddComponent<Rigidbody>();
    // Counted after the successful clone above, so only something left by the refused clone could
    // change the number.
    const std::size_t roots = world.Roots().size();
    // Constructing the ObjectClone and instantiating it share one expression, so the throw may
    // come from either step.
    EXPECT_THROW(world.Instantiate(ObjectClone(*root)), std::invalid_argument);
    // A frame runs before the count is compared, so work the world puts off until then is
    // included.
    world.Frame(0.02f);
    EXPECT_EQ(world.Roots().size(), roots) << "a refused clone leaves nothing behind";
}

} // namespace
} // namespace hf::test
