/*
 * Checks how Spread moves square arrows apart along the edges of a band. It takes each arrow as a
 * centre point and a side length and returns one centre per arrow in input order. The tests go
 * from arrows that may not move, through cases worked out by hand, to a crowded corner where only
 * the rules are checked: no overlap, and still on an edge.
 */
#include "game/UI/ArrowBandLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hf::game::test {
namespace {

// The band of a 1000 x 2000 screen: x 50 to 950, y 250 to 1750.
const ArrowBandLayout Band(Vec2(50, 250), Vec2(950, 1750));

// Squares overlap only if they are too close on both axes. The small slack lets neighbours touch:
// two of size 100 whose centres are 100 apart are compared with 99.999 and pass.
bool Overlap(const Vec2& a, float sizeA, const Vec2& b, float sizeB) {
    const float apart = (sizeA + sizeB) / 2 - 1e-3f;
    return std::abs(a.x - b.x) < apart && std::abs(a.y - b.y) < apart;
}

// Pairs each result with the size at the same index, so both lists must have the same order.
void ExpectNoneOverlaps(const std::vector<ArrowBandLayout::Arrow>& arrows, const std::vector<Vec2>& spread, const char* name) {
    for (std::size_t i = 0; i < spread.size(); ++i)
        for (std::size_t j = i + 1; j < spread.size(); ++j)
            EXPECT_FALSE(Overlap(spread[i], arrows[i].size, spread[j], arrows[j].size))
                << name << ": arrows " << i << " and " << j << " at (" << spread[i].x << ", " << spread[i].y << ") and ("
                << spread[j].x << ", " << spread[j].y << ")";
}

TEST(ArrowBandLayoutTest, ArrowsApartKeepTheirPlaces) {
    // The first two are exactly 100 apart and only touch, which must not count as overlap. The
    // results are compared exactly, so even a rounding shift would fail.
    const std::vector<ArrowBandLayout::Arrow> arrows = {
        {{950, 1000}, 100}, {{950, 1100}, 100}, {{50, 1000}, 100}, {{500, 250}, 100}, {{500, 1750}, 100}};
    const std::vector<Vec2> spread = Band.Spread(arrows);
    for (std::size_t i = 0; i < arrows.size(); ++i) EXPECT_EQ(spread[i], arrows[i].point) << i;
}

// Each case: arrows as their own placement put them, and where the spread puts them.
TEST(ArrowBandLayoutTest, OverlappingArrowsLieSideBySideAlongTheirEdge) {
    struct Case {
        const char* name;
        std::vector<ArrowBandLayout::Arrow> arrows;
        std::vector<Vec2> spread;
    };
    // A run is centred on the mean of its points. For the growing run, the two arrows at 1120
    // first become 1070 and 1170; 1070 is now too near 1000, so all three join around their mean
    // of 1080 and end at 980, 1080 and 1180. At the band's end, 1700 and 1800 are shifted down by
    // 50 to stay inside.
    const Case cases[] = {
        {"three at one height on the right: centred there, in input order",
         {{{950, 1000}, 100}, {{950, 1000}, 100}, {{950, 1000}, 100}},
         {{950, 900}, {950, 1000}, {950, 1100}}},
        {"two that half overlap move apart by half each", {{{950, 1050}, 100}, {{950, 1000}, 100}}, {{950, 1075}, {950, 975}}},
        {"sizes set the spacing", {{{50, 1000}, 60}, {{50, 1000}, 140}}, {{50, 950}, {50, 1050}}},
        {"at the band's end they stay inside it", {{{950, 1750}, 100}, {{950, 1750}, 100}}, {{950, 1650}, {950, 1750}}},
        {"a run that grows reaches the run before it",
         {{{950, 1000}, 100}, {{950, 1120}, 100}, {{950, 1120}, 100}},
         {{950, 980}, {950, 1080}, {950, 1180}}},
        {"on the bottom edge they spread along x", {{{500, 250}, 100}, {{520, 250}, 100}}, {{460, 250}, {560, 250}}},
        {"the top edge keeps clear of an arrow in its corner",
         {{{950, 1750}, 100}, {{920, 1750}, 100}},
         {{950, 1750}, {850, 1750}}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> spread = Band.Spread(c.arrows);
        ASSERT_EQ(spread.size(), c.spread.size()) << c.name;
        for (std::size_t i = 0; i < spread.size(); ++i) {
            EXPECT_NEAR(spread[i].x, c.spread[i].x, 1e-3f) << c.name << ", arrow " << i;
            EXPECT_NEAR(spread[i].y, c.spread[i].y, 1e-3f) << c.name << ", arrow " << i;
        }
        ExpectNoneOverlaps(c.arrows, spread, c.name);
    }
}

// Many targets crowding one corner from both of its edges: every arrow ends on the band
// and on an arrow of its own.
TEST(ArrowBandLayoutTest, ACrowdedCornerLeavesEveryArrowOnItsOwn) {
    // Six arrows start at heights 1750 down to 1700 on the right edge, six at x 940 down to 890 on
    // the top edge, all 100 wide.
    std::vector<ArrowBandLayout::Arrow> arrows;
    for (int i = 0; i < 6; ++i) arrows.push_back({{950, 1750.0f - 10.0f * static_cast<float>(i)}, 100});
    for (int i = 0; i < 6; ++i) arrows.push_back({{940.0f - 10.0f * static_cast<float>(i), 1750}, 100});
    const std::vector<Vec2> spread = Band.Spread(arrows);
    ExpectNoneOverlaps(arrows, spread, "crowded corner");
    for (const Vec2& point : spread) {
        EXPECT_TRUE(point.x == 950 || point.y == 1750) << "left its edge: " << point.x << ", " << point.y;
        EXPECT_GE(point.x, 50);
        EXPECT_LE(point.y, 1750);
    }
}

} // namespace
} // namespace hf::game::test
