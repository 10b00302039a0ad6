/*
 * Checks the list that collects a frame's drawing: the order of UI items, ownership of convex
 * points, and the cropping of partly filled quads. Quads and texts are stored by kind, while a
 * separate order list records how they interleave.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(DrawListTest, UiItemsKeepTheOrderTheyWereAddedInAcrossKinds) {
    DrawList list;
    list.AddUiQuad({0, 0}, {10, 10}, glm::vec4(1));
    list.AddText("a", "font.ttf", 20, {0, 0}, {10, 10}, glm::vec4(1));
    list.AddUiQuad({5, 5}, {10, 10}, glm::vec4(1));
    const auto& order = list.UiOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].type, DrawList::UiItem::Type::Quad);
    EXPECT_EQ(order[1].type, DrawList::UiItem::Type::Text);
    EXPECT_EQ(order[2].type, DrawList::UiItem::Type::Quad);
    // The index counts within its own kind: this is the third item overall but the second quad, so
    // 1 and not 2.
    EXPECT_EQ(order[2].index, 1u);

    list.Clear();
    EXPECT_TRUE(list.UiOrder().empty());
    EXPECT_TRUE(list.UiQuads().empty());
    list.AddText("b", "font.ttf", 20, {0, 0}, {10, 10}, glm::vec4(1));
    EXPECT_EQ(list.UiOrder()[0].index, 0u) << "indices restart after a clear";
}

TEST(DrawListTest, ConvexDrawsOwnACopyOfTheirPoints) {
    DrawList list;
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    auto& draw = list.AddConvex(points, glm::mat4(1), glm::vec4(1));
    // Emptying the caller's vector shows that the draw does not depend on it afterwards.
    points.clear();
    EXPECT_EQ(draw.kind, PrimitiveKind::Convex);
    ASSERT_TRUE(draw.convexPoints);
    EXPECT_EQ(draw.convexPoints->size(), 4u);
}

TEST(DrawListTest, HorizontalFillCropsTheRectangleAndItsUvFromTheLeft) {
    struct Case { float fill; float width; float u1; };
    // A fill of 0.25 leaves 200 * 0.25 = 50 of the width and moves the right u to 0.2 + 0.25 * 0.6
    // = 0.35. Fills of -1 and 3 behave as 0 and 1.
    for (auto [fill, width, u1] : {Case{0.25f, 50, 0.35f}, Case{1, 200, 0.8f}, Case{-1, 0, 0.2f}, Case{3, 200, 0.8f}}) {
        UiQuad quad;
        quad.position = {10, 20};
        quad.size = {200, 40};
        quad.uvRect = {0.2f, 0, 0.8f, 1};
        quad.horizontalFill = fill;
        auto filled = DrawList::Filled(quad);
        EXPECT_FLOAT_EQ(filled.size.x, width) << fill;
        EXPECT_FLOAT_EQ(filled.size.y, 40) << fill;
        EXPECT_FLOAT_EQ(filled.uvRect.x, 0.2f) << fill;
        EXPECT_FLOAT_EQ(filled.uvRect.z, u1) << fill;
        EXPECT_EQ(filled.position, quad.position) << fill;
    }
}

} // namespace
} // namespace hf
