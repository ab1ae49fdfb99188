#include "engine/fw/effect_parameter_ref.h"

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
    vBool = false;
    vFloat = FLT_MAX;
    vMatrix = all_max_matrix();
    vVector4 = Vector4(FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX);
    vVector3 = Vector3(FLT_MAX, FLT_MAX, FLT_MAX);
    vVector2 = Vector2(FLT_MAX, FLT_MAX);
}

void EffectParameterRef_s::before_change() {
    xna::on_before_effect_parameter_change(effectPath, parameterName);
}

void EffectParameterRef_s::set_value(bool v) {
    forget_if_reloaded();
    if (v == vBool) return;
    before_change();
    vBool = v;
    if (auto p = get_RawEffectParameter()) p->SetValue(int32_t(v ? 1 : 0));
}

void EffectParameterRef_s::set_value(float v) {
    forget_if_reloaded();
    if (v == vFloat) return;
    before_change();
    vFloat = v;
    if (auto p = get_RawEffectParameter()) p->SetValue(v);
}

void EffectParameterRef_s::set_value(const Matrix& v) {
    forget_if_reloaded();
    bool same = true;
    for (int i = 0; i < 16; ++i) same = same && v.data()[i] == vMatrix.data()[i];
    if (same) return;
    before_change();
    vMatrix = v;
    if (auto p = get_RawEffectParameter()) p->SetValue(v);
}

void EffectParameterRef_s::set_value(const Vector4& v) {
    forget_if_reloaded();
    if (v.X == vVector4.X && v.Y == vVector4.Y && v.Z == vVector4.Z && v.W == vVector4.W) return;
    before_change();
    vVector4 = v;
    if (auto p = get_RawEffectParameter()) p->SetValue(v);
}

void EffectParameterRef_s::set_value(const Vector3& v) {
    forget_if_reloaded();
    if (v.X == vVector3.X && v.Y == vVector3.Y && v.Z == vVector3.Z) return;
    before_change();
    vVector3 = v;
    if (auto p = get_RawEffectParameter()) p->SetValue(v);
}

void EffectParameterRef_s::set_value(const Vector2& v) {
    forget_if_reloaded();
    if (v.X == vVector2.X && v.Y == vVector2.Y) return;
    before_change();
    vVector2 = v;
    if (auto p = get_RawEffectParameter()) p->SetValue(v);
}

void EffectParameterRef_s::set_value(const std::vector<float>& values) {
    before_change();
    if (auto p = get_RawEffectParameter()) p->SetValue(values.data(), int32_t(values.size()));
}

void EffectParameterRef_s::set_value(const std::vector<Vector3>& values) {
    before_change();
    if (auto p = get_RawEffectParameter()) p->SetValue(values.data(), int32_t(values.size()));
}

void EffectParameterRef_s::set_value(const std::vector<Vector4>& values) {
    before_change();
    if (auto p = get_RawEffectParameter()) p->SetValue(values.data(), int32_t(values.size()));
}

}  // namespace StoneFinchGames::CommonLib
