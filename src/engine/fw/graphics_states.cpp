#include "engine/fw/graphics_states.h"

namespace StoneFinchGames::PlatformStrict {

Ptr<BlendState> BlendState::Make(const char* name, BlendFunction colorFunction, Blend colorSource,
                                 Blend colorDestination, Blend alphaSource, Blend alphaDestination) {
    auto s = CommonLib::make<BlendState>();
    s->Name = name;
    s->ColorBlendFunction = colorFunction;
    s->ColorSourceBlend = colorSource;
    s->ColorDestinationBlend = colorDestination;
    s->AlphaSourceBlend = alphaSource;
    s->AlphaDestinationBlend = alphaDestination;
    return s;
}

namespace {
Ptr<BlendState> blend(const char* name, Blend src, Blend dst, Blend asrc, Blend adst) {
    return BlendState::Make(name, BlendFunction::Add, src, dst, asrc, adst);
}
Ptr<SamplerState> sampler(const char* name, TextureFilter f, TextureAddressMode a) {
    auto s = CommonLib::make<SamplerState>();
    s->Name = name;
    s->Filter = f;
    s->AddressU = s->AddressV = s->AddressW = a;
    return s;
}
Ptr<DepthStencilState> depth(const char* name, bool enable, bool write) {
    auto s = CommonLib::make<DepthStencilState>();
    s->Name = name;
    s->DepthBufferEnable = enable;
    s->DepthBufferWriteEnable = write;
    return s;
}
Ptr<RasterizerState> raster(const char* name, CullMode c) {
    auto s = CommonLib::make<RasterizerState>();
    s->Name = name;
    s->CullMode = c;
    return s;
}
}  // namespace

const Ptr<BlendState>& BlendState::Opaque() {
    static const Ptr<BlendState> s =
        blend("BlendState.Opaque", Blend::One, Blend::Zero, Blend::One, Blend::Zero);
    return s;
}
const Ptr<BlendState>& BlendState::AlphaBlend() {
    static const Ptr<BlendState> s = blend("BlendState.AlphaBlend", Blend::One, Blend::InverseSourceAlpha,
                                           Blend::One, Blend::InverseSourceAlpha);
    return s;
}
const Ptr<BlendState>& BlendState::Additive() {
    static const Ptr<BlendState> s =
        blend("BlendState.Additive", Blend::SourceAlpha, Blend::One, Blend::SourceAlpha, Blend::One);
    return s;
}
const Ptr<BlendState>& BlendState::NonPremultiplied() {
    static const Ptr<BlendState> s =
        blend("BlendState.NonPremultiplied", Blend::SourceAlpha, Blend::InverseSourceAlpha,
              Blend::SourceAlpha, Blend::InverseSourceAlpha);
    return s;
}

const Ptr<SamplerState>& SamplerState::PointClamp() {
    static const Ptr<SamplerState> s =
        sampler("SamplerState.PointClamp", TextureFilter::Point, TextureAddressMode::Clamp);
    return s;
}
const Ptr<SamplerState>& SamplerState::PointWrap() {
    static const Ptr<SamplerState> s =
        sampler("SamplerState.PointWrap", TextureFilter::Point, TextureAddressMode::Wrap);
    return s;
}
const Ptr<SamplerState>& SamplerState::LinearClamp() {
    static const Ptr<SamplerState> s =
        sampler("SamplerState.LinearClamp", TextureFilter::Linear, TextureAddressMode::Clamp);
    return s;
}
const Ptr<SamplerState>& SamplerState::LinearWrap() {
    static const Ptr<SamplerState> s =
        sampler("SamplerState.LinearWrap", TextureFilter::Linear, TextureAddressMode::Wrap);
    return s;
}

const Ptr<DepthStencilState>& DepthStencilState::None() {
    static const Ptr<DepthStencilState> s = depth("DepthStencilState.None", false, false);
    return s;
}
const Ptr<DepthStencilState>& DepthStencilState::Default() {
    static const Ptr<DepthStencilState> s = depth("DepthStencilState.Default", true, true);
    return s;
}
const Ptr<DepthStencilState>& DepthStencilState::DepthRead() {
    static const Ptr<DepthStencilState> s = depth("DepthStencilState.DepthRead", true, false);
    return s;
}

const Ptr<RasterizerState>& RasterizerState::CullNone() {
    static const Ptr<RasterizerState> s = raster("RasterizerState.CullNone", CullMode::None);
    return s;
}
const Ptr<RasterizerState>& RasterizerState::CullClockwise() {
    static const Ptr<RasterizerState> s =
        raster("RasterizerState.CullClockwise", CullMode::CullClockwiseFace);
    return s;
}
const Ptr<RasterizerState>& RasterizerState::CullCounterClockwise() {
    static const Ptr<RasterizerState> s =
        raster("RasterizerState.CullCounterClockwise", CullMode::CullCounterClockwiseFace);
    return s;
}

}  // namespace StoneFinchGames::PlatformStrict
