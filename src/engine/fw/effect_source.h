#pragma once
// The project's shader program format: one GLSL text per shader asset, stored as data under the shader's
// asset path (asset path + ".glsl"). The text is split into sections by directive lines:
//
//   @common                 text prepended to every vertex and fragment stage that follows
//   @technique <Name>       starts a technique (techniques are numbered in the order they appear)
//   @vertex                 the vertex stage of the current technique; a technique without one uses the
//                           most recent vertex stage of the file
//   @fragment               the fragment stage of the current technique
//   @sampler <name> <unit>  binds the sampler uniform <name> to texture slot <unit> (default slot 0)
//
// Each stage gets "#version 330 core" in front. Vertex inputs are bound by name to the vertex
// declaration's elements: in_Position, in_Color0, in_TexCoord0, in_Color1, in_TexCoord1.
// Parameters are the uniforms declared in the text ("uniform <type> <name>[<count>];"), in order of
// first appearance; supported types: bool, int, float, vec2, vec3, vec4, mat4, sampler2D.
#include <cstdint>
#include <string>
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::PlatformStrict {

enum class EffectParameterType : int32_t {
    Bool,
    Int32,
    Single,
    Vector2,
    Vector3,
    Vector4,
    Matrix,
    Texture2D
};

struct EffectSourceTechnique {
    std::string name;
    std::string vertex;    // full GLSL text of the stage, version line included
    std::string fragment;  // likewise
};

struct EffectSourceParameter {
    std::string name;
    EffectParameterType type = EffectParameterType::Single;
    int32_t elements = 0;     // array length, 0 for a single value
    int32_t samplerUnit = 0;  // texture slot of a sampler
};

struct EffectSource {
    std::vector<EffectSourceTechnique> techniques;
    std::vector<EffectSourceParameter> parameters;
};

// Parses the text; a text without technique, a technique without a stage or an unknown directive
// raises FormatException naming the shader and the line.
EffectSource parse_effect_source(const CommonLib::String& assetName, std::string_view text);

// Number of floats one value of the type takes (a texture takes none).
int32_t effect_parameter_float_count(EffectParameterType type);

}  // namespace StoneFinchGames::PlatformStrict
