#pragma once
// Spreads the off-screen arrows that sit on the band so that none covers another. An
// arrow keeps its own place unless it overlaps a neighbour on the same edge; then the
// overlapping ones are laid side by side along that edge, centred where they wanted to
// be, kept within the band. An arrow on a side edge (corners included) belongs to that
// side; the top and bottom edges keep clear of the corners the sides' arrows hold.
// Arrows are squares of their largest side, in screen pixels.
#include <cstddef>
#include <vector>

#include "engine/core/MathUtil.h"

namespace hf::game {

class ArrowBandLayout {
public:
    struct Arrow {
        Vec2 point;  // where the arrow's own placement put it, on the band
        float size;  // its side in pixels
    };

    // The band's corners, in screen pixels.
    ArrowBandLayout(const Vec2& bandMin, const Vec2& bandMax) : _min(bandMin), _max(bandMax) {}

    // The arrows' points after spreading, in input order; arrows that tie on an edge keep
    // their input order there.
    std::vector<Vec2> Spread(const std::vector<Arrow>& arrows) const;

private:
    enum class Edge { Left, Right, Bottom, Top, None };

    Edge EdgeOf(const Vec2& point) const;
    // Lays out the given arrows (indices into `arrows`) along one axis within [low, high].
    static void SpreadAlong(int axis, std::vector<std::size_t> members, float low, float high,
                            const std::vector<Arrow>& arrows, std::vector<Vec2>& points);
    // How far from the side edges the top or bottom edge's arrows keep, for the sides'
    // arrows near that edge's height.
    static float CornerClearance(const std::vector<std::size_t>& side, float height, float largest,
                                 const std::vector<Arrow>& arrows, const std::vector<Vec2>& points);

    Vec2 _min;
    Vec2 _max;
};

} // namespace hf::game
