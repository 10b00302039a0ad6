#pragma once
// Shapes the renderer draws. Sizes: box full extents (x, y, z); sphere diameter x;
// capsule and cylinder diameter x and full height y along local y; quad width x and
// height y in the local xy plane facing -z; convex the hull of the given local points.
namespace hf {

enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Quad, Convex };

inline constexpr const char* PrimitiveKindNames[] = {"Box", "Sphere", "Capsule", "Cylinder", "Quad", "Convex"};

} // namespace hf
