#pragma once
// Pipeline state objects of the graphics device: blend, sampler, depth-stencil and rasterizer states.
// They are shared, immutable-by-convention objects: the render-state cache compares them by identity,
// so callers create each state once and reuse it. The stock states are process-wide singletons.
#include <cstdint>

#include "core/ptr.h"
#include "core/str.h"
#include "engine/fw/xna_types.h"

namespace StoneFinchGames::PlatformStrict {

using CommonLib::Ptr;
using CommonLib::String;

enum class Blend : int32_t {
    One,
    Zero,
    SourceColor,
    InverseSourceColor,
    SourceAlpha,
    InverseSourceAlpha,
    DestinationColor,
    InverseDestinationColor,
    DestinationAlpha,
    InverseDestinationAlpha,
    BlendFactor,
    InverseBlendFactor,
    SourceAlphaSaturation
};
enum class BlendFunction : int32_t { Add, Subtract, ReverseSubtract, Max, Min };
enum ColorWriteChannels : int32_t { None = 0, Red = 1, Green = 2, Blue = 4, Alpha = 8, All = 15 };

struct BlendState {
    String Name;
    BlendFunction ColorBlendFunction = BlendFunction::Add;
    BlendFunction AlphaBlendFunction = BlendFunction::Add;
    Blend ColorSourceBlend = Blend::One;
    Blend ColorDestinationBlend = Blend::Zero;
    Blend AlphaSourceBlend = Blend::One;
    Blend AlphaDestinationBlend = Blend::Zero;
    int32_t ColorWriteChannels = PlatformStrict::ColorWriteChannels::All;
    Color BlendFactor = Color::White();
    int32_t MultiSampleMask = -1;

    // A new named state with these functions and factors; framework defaults for the rest.
    static Ptr<BlendState> Make(const char* name, BlendFunction colorFunction, Blend colorSource,
                                Blend colorDestination, Blend alphaSource, Blend alphaDestination);

    static const Ptr<BlendState>& Opaque();
    static const Ptr<BlendState>& AlphaBlend();  // premultiplied alpha: One, InverseSourceAlpha
    static const Ptr<BlendState>& Additive();
    static const Ptr<BlendState>& NonPremultiplied();
};

enum class TextureFilter : int32_t { Linear, Point, Anisotropic };
enum class TextureAddressMode : int32_t { Wrap, Clamp, Mirror };

struct SamplerState {
    String Name;
    TextureFilter Filter = TextureFilter::Linear;
    TextureAddressMode AddressU = TextureAddressMode::Wrap;
    TextureAddressMode AddressV = TextureAddressMode::Wrap;
    TextureAddressMode AddressW = TextureAddressMode::Wrap;
    int32_t MaxAnisotropy = 4;
    int32_t MaxMipLevel = 0;
    float MipMapLevelOfDetailBias = 0;

    static const Ptr<SamplerState>& PointClamp();
    static const Ptr<SamplerState>& PointWrap();
    static const Ptr<SamplerState>& LinearClamp();
    static const Ptr<SamplerState>& LinearWrap();
};

enum class CompareFunction : int32_t {
    Always,
    Never,
    Less,
    LessEqual,
    Equal,
    GreaterEqual,
    Greater,
    NotEqual
};
enum class StencilOperation : int32_t {
    Keep,
    Zero,
    Replace,
    Increment,
    Decrement,
    IncrementSaturation,
    DecrementSaturation,
    Invert
};

struct DepthStencilState {
    String Name;
    bool DepthBufferEnable = true;
    bool DepthBufferWriteEnable = true;
    CompareFunction DepthBufferFunction = CompareFunction::LessEqual;
    bool StencilEnable = false;
    CompareFunction StencilFunction = CompareFunction::Always;
    StencilOperation StencilPass = StencilOperation::Keep;
    StencilOperation StencilFail = StencilOperation::Keep;
    StencilOperation StencilDepthBufferFail = StencilOperation::Keep;
    int32_t ReferenceStencil = 0;
    int32_t StencilMask = -1;
    int32_t StencilWriteMask = -1;

    static const Ptr<DepthStencilState>& None();
    static const Ptr<DepthStencilState>& Default();
    static const Ptr<DepthStencilState>& DepthRead();
};

enum class CullMode : int32_t { None, CullClockwiseFace, CullCounterClockwiseFace };
enum class FillMode : int32_t { Solid, WireFrame };

struct RasterizerState {
    String Name;
    PlatformStrict::CullMode CullMode = PlatformStrict::CullMode::CullCounterClockwiseFace;
    PlatformStrict::FillMode FillMode = PlatformStrict::FillMode::Solid;
    bool ScissorTestEnable = false;
    bool MultiSampleAntiAlias = true;
    float DepthBias = 0;
    float SlopeScaleDepthBias = 0;

    static const Ptr<RasterizerState>& CullNone();
    static const Ptr<RasterizerState>& CullClockwise();
    static const Ptr<RasterizerState>& CullCounterClockwise();
};

}  // namespace StoneFinchGames::PlatformStrict
