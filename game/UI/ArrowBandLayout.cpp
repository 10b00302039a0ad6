/*
 * Moves arrows lying on the edges of a rectangle apart along their edge so that they do not
 * overlap where there is room. Spread sorts them by edge, settles the left and right sides, then
 * fits bottom and top between them.
 */
#include "game/UI/ArrowBandLayout.h"

#include <algorithm>

namespace hf::game {

ArrowBandLayout::Edge ArrowBandLayout::EdgeOf(const Vec2& point) const {
    // The sides are tested first, so a point in a corner counts as left or right.
    if (point.x <= _min.x) return Edge::Left;
    if (point.x >= _max.x) return Edge::Right;
    if (point.y <= _min.y) return Edge::Bottom;
    if (point.y >= _max.y) return Edge::Top;
    return Edge::None;
}

std::vector<Vec2> ArrowBandLayout::Spread(const std::vector<Arrow>& arrows) const {
    std::vector<Vec2> points;
    std::vector<Edge> edges;
    for (const Arrow& arrow : arrows) {
        points.push_back(arrow.point);
        edges.push_back(EdgeOf(arrow.point));
    }
    const auto on = [&](Edge edge) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (edges[i] == edge) members.push_back(i);
        return members;
    };
    // The sides must be settled first, since CornerClearance reads their final points.
    const std::vector<std::size_t> left = on(Edge::Left), right = on(Edge::Right);
    SpreadAlong(1, left, _min.y, _max.y, arrows, points);
    SpreadAlong(1, right, _min.y, _max.y, arrows, points);
    for (const Edge edge : {Edge::Bottom, Edge::Top}) {
        const std::vector<std::size_t> members = on(edge);
        float largest = 0;
        for (const std::size_t i : members) largest = std::max(largest, arrows[i].size);
        const float height = edge == Edge::Bottom ? _min.y : _max.y;
        SpreadAlong(0, members, _min.x + CornerClearance(left, height, largest, arrows, points),
                    _max.x - CornerClearance(right, height, largest, arrows, points), arrows, points);
    }
    return points;
}

float ArrowBandLayout::CornerClearance(const std::vector<std::size_t>& side, float height, float largest,
                                       const std::vector<Arrow>& arrows, const std::vector<Vec2>& points) {
    float clearance = 0;
    for (const std::size_t i : side) {
        // Half of both sizes is the distance at which two arrows just touch. Sizes 40 and 60 give
        // 50: a side arrow 30 from the edge's height reserves 50, one exactly 50 away reserves
        // nothing.
        const float apart = (arrows[i].size + largest) / 2;
        if (std::abs(points[i].y - height) < apart) clearance = std::max(clearance, apart);
    }
    return clearance;
}

// Runs of arrows laid edge to edge, each run centred on the mean of where its members
// want to be: a new arrow that overlaps the run before it joins it, and the grown run,
// re-centred, may reach the run before that.
void ArrowBandLayout::SpreadAlong(int axis, std::vector<std::size_t> members, float low, float high,
                                  const std::vector<Arrow>& arrows, std::vector<Vec2>& points) {
    // Stable, so arrows wanting the same place keep their input order.
    std::stable_sort(members.begin(), members.end(),
                     [&](std::size_t a, std::size_t b) { return arrows[a].point[axis] < arrows[b].point[axis]; });
    struct Run {
        std::size_t begin, end;  // members [begin, end)
        float start;             // the first member's centre
    };
    std::vector<float> offset(members.size(), 0);  // of each centre from its run's first
    const auto size = [&](std::size_t member) { return arrows[members[member]].size; };
    const auto centre = [&](Run& run) {
        float wanted = 0;
        // Subtracting the offset turns each member's wish into a wish for the run's start. Arrows
        // of size 10 wanting 48 and 52 give 48 and 42, so the start is 45 and the centres are 45
        // and 55.
        for (std::size_t i = run.begin; i < run.end; ++i) wanted += arrows[members[i]].point[axis] - offset[i];
        wanted /= static_cast<float>(run.end - run.begin);
        const float length = offset[run.end - 1];
        // A run longer than the band stays centred on it: nothing better fits.
        run.start = length > high - low ? (low + high - length) / 2 : std::clamp(wanted, low, high - length);
    };
    std::vector<Run> runs;
    for (std::size_t k = 0; k < members.size(); ++k) {
        runs.push_back({k, k + 1, 0});
        centre(runs.back());
        while (runs.size() > 1) {
            Run& before = runs[runs.size() - 2];
            const Run& last = runs.back();
            const float shift = offset[before.end - 1] + (size(before.end - 1) + size(last.begin)) / 2;
            // Runs that just touch stay separate.
            if (before.start + shift <= last.start) break;
            for (std::size_t i = last.begin; i < last.end; ++i) offset[i] += shift;
            before.end = last.end;
            runs.pop_back();
            centre(runs.back());
        }
    }
    for (const Run& run : runs)
        for (std::size_t i = run.begin; i < run.end; ++i) points[members[i]][axis] = run.start + offset[i];
}

} // namespace hf::game
