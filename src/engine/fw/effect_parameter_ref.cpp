#include "engine/fw/effect_parameter_ref.h"

#include <type_traits>

#include "core/exceptions.h"
#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib {

Ptr<EffectParameter> EffectParameterRef_s::get_RawEffectParameter() {
    if (!effect || effect->IsDisposed()) {
        parameter = nullptr;
        effect = xna::resolve_shader(effectPath);
        if (!effect)
            throw InvalidOperationException(String("Shader not found: \"" + effectPath.str() + "\""));
    }
    if (!parameter) parameter = effect->Parameter(parameterName);
    return parameter;
}

void EffectParameterRef_s::forget_if_reloaded() {
    // The shader was unloaded: its replacement starts from its own defaults, so nothing counts as a repeat.
    if (!effect || !effect->IsDisposed()) return;
    const EffectParameterRef_s fresh;
    vBool = fresh.vBool;
    vFloat = fresh.vFloat;
    vMatrix = fresh.vMatrix;
    vVector4 = fresh.vVector4;
    vVector3 = fresh.vVector3;
    vVector2 = fresh.vVector2;
}

template <class T>
void EffectParameterRef_s::cached_set(T& remembered, const T& v) {
    forget_if_reloaded();
    // Ordinary float equality, element by element: a NaN is never a repeat.
    if (v == remembered) return;
    xna::on_before_effect_parameter_change(effectPath, parameterName);
    remembered = v;
    auto p = get_RawEffectParameter();
    if (!p) return;
    if constexpr (std::is_same_v<T, bool>)
        p->SetValue(int32_t(v ? 1 : 0));  // a truth value reaches the shader as the integer 1 or 0
    else
        p->SetValue(v);
}

void EffectParameterRef_s::set_value(bool v) {
    cached_set(vBool, v);
}
void EffectParameterRef_s::set_value(float v) {
    cached_set(vFloat, v);
}
void EffectParameterRef_s::set_value(const Matrix& v) {
    cached_set(vMatrix, v);
}
void EffectParameterRef_s::set_value(const Vector4& v) {
    cached_set(vVector4, v);
}
void EffectParameterRef_s::set_value(const Vector3& v) {
    cached_set(vVector3, v);
}
void EffectParameterRef_s::set_value(const Vector2& v) {
    cached_set(vVector2, v);
}

void EffectParameterRef_s::set_value(const std::vector<float>& values) {
    xna::on_before_effect_parameter_change(effectPath, parameterName);
    if (auto p = get_RawEffectParameter()) p->SetValue(values.data(), int32_t(values.size()));
}

void EffectParameterRef_s::set_value(const std::vector<Vector3>& values) {
    xna::on_before_effect_parameter_change(effectPath, parameterName);
    if (auto p = get_RawEffectParameter()) p->SetValue(values.data(), int32_t(values.size()));
}

void EffectParameterRef_s::set_value(const std::vector<Vector4>& values) {
    xna::on_before_effect_parameter_change(effectPath, parameterName);
    if (auto p = get_RawEffectParameter()) p->SetValue(values.data(), int32_t(values.size()));
}

}  // namespace StoneFinchGames::CommonLib
