/*
 * Holds the shader text for lit meshes and for batched quads. The attribute locations must match
 * those set up in GlMeshCache::Upload and the GlQuadBatch constructor, and the uniform names are
 * looked up as strings, so a rename here must be made at the callers too.
 */
#pragma once
// GLSL 3.30 sources of the renderer's two programs.

namespace hf::shaders {

// uOutline pushes each vertex along its outline normal before uWorld applies, so the distance is
// in the mesh's own units and grows with any scale in uWorld; 0 leaves the shape as it is.
inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aOutlineNormal;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform float uOutline;
out vec3 vNormal;
void main() {
    vNormal = mat3(uWorld) * aNormal;
    gl_Position = uViewProjection * uWorld * vec4(aPosition + aOutlineNormal * uOutline, 1.0);
}
)";

// Half-Lambert keeps the unlit side of a limb from going flat black.
inline constexpr const char* MeshFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColour;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uLit;
uniform vec3 uEmission;
out vec4 fragColour;
void main() {
    float wrap = dot(normalize(vNormal), normalize(uToLight)) * 0.5 + 0.5;
    vec3 lit = uColour.rgb * (uAmbient + uLightColour * wrap * wrap);
    fragColour = vec4(min(mix(uColour.rgb, lit, uLit) + uEmission, vec3(1.0)), uColour.a);
}
)";

// There is no world matrix: corners must already be in the space uProjection starts from.
inline constexpr const char* QuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// Modes: 0 plain colour, 1 RGBA texture, 2 coverage in the red channel (glyphs), 3 soft disc (particles).
inline constexpr const char* QuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColour;
void main() {
    vec4 colour = vColour;
    if (uMode == 1) colour *= texture(uTexture, vUv);
    else if (uMode == 2) colour.a *= texture(uTexture, vUv).r;
    else if (uMode == 3) colour.a *= smoothstep(1.0, 0.6, length(vUv * 2.0 - 1.0));
    if (colour.a <= 0.0) discard;
    fragColour = colour;
}
)";

} // namespace hf::shaders
