#pragma once
// A handle to one named parameter of one shader, addressed by the shader's asset path. It finds the shader
// lazily (and again after the shader was disposed and reloaded), ignores a value equal to the last one of
// its kind (the remembered values are forgotten when the shader was disposed, so a reloaded shader gets
// every value again), and before a changed value reaches the shader it draws the pending sprite batch and
// marks the pass for re-application, so sprites queued earlier keep the value current when they were queued.
#include <cfloat>
#include <vector>

#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib {

using PlatformStrict::EffectParameter;
using PlatformStrict::Matrix;
using PlatformStrict::Vector2;
using PlatformStrict::Vector3;
using PlatformStrict::Vector4;

struct EffectParameterRef_s {
    String effectPath;
    String parameterName;
    Ptr<PlatformStrict::Effect> effect;
    Ptr<EffectParameter> parameter;
    bool vBool = false;
    float vFloat = FLT_MAX;
    Matrix vMatrix = all_max_matrix();
    Vector4 vVector4{FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
    Vector3 vVector3{FLT_MAX, FLT_MAX, FLT_MAX};
    Vector2 vVector2{FLT_MAX, FLT_MAX};

    EffectParameterRef_s() = default;
    EffectParameterRef_s(String shaderPath, String parameterName_)
        : effectPath(std::move(shaderPath)), parameterName(std::move(parameterName_)) {}

    // Finds the shader (through the shader resolver of the render layer: the asset cache, whose error a
    // shader it cannot provide raises) and the parameter; a missing parameter gives null. Without a
    // resolver a shader is not found (InvalidOperationException).
    Ptr<EffectParameter> get_RawEffectParameter();

    void set_value(bool v);
    void set_value(float v);
    void set_value(const Matrix& v);
    void set_value(const Vector4& v);
    void set_value(const Vector3& v);
    void set_value(const Vector2& v);
    // Arrays are not cached: every call draws the pending batch and writes.
    void set_value(const std::vector<float>& values);
    void set_value(const std::vector<Vector3>& values);
    void set_value(const std::vector<Vector4>& values);

private:
    static Matrix all_max_matrix() {
        Matrix m;
        for (int i = 0; i < 16; ++i) m.data()[i] = FLT_MAX;
        return m;
    }
    void forget_if_reloaded();
    // A value equal to the remembered one of its kind does nothing; another draws the pending batch,
    // is remembered, and reaches the parameter when the shader has one.
    template <class T>
    void cached_set(T& remembered, const T& v);
};

}  // namespace StoneFinchGames::CommonLib
