#include "engine/fw/gl_driver.h"

#include <epoxy/gl.h>

#include <cstring>
#include <string>

#include "core/exceptions.h"
#include "engine/fw/fna_logger.h"

namespace StoneFinchGames::PlatformStrict {

using CommonLib::InvalidOperationException;

namespace {

GLenum blend_factor(Blend b) {
    switch (b) {
        case Blend::One:
            return GL_ONE;
        case Blend::Zero:
            return GL_ZERO;
        case Blend::SourceColor:
            return GL_SRC_COLOR;
        case Blend::InverseSourceColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case Blend::SourceAlpha:
            return GL_SRC_ALPHA;
        case Blend::InverseSourceAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case Blend::DestinationColor:
            return GL_DST_COLOR;
        case Blend::InverseDestinationColor:
            return GL_ONE_MINUS_DST_COLOR;
        case Blend::DestinationAlpha:
            return GL_DST_ALPHA;
        case Blend::InverseDestinationAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case Blend::BlendFactor:
            return GL_CONSTANT_COLOR;
        case Blend::InverseBlendFactor:
            return GL_ONE_MINUS_CONSTANT_COLOR;
        case Blend::SourceAlphaSaturation:
            return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

GLenum blend_equation(BlendFunction f) {
    switch (f) {
        case BlendFunction::Add:
            return GL_FUNC_ADD;
        case BlendFunction::Subtract:
            return GL_FUNC_SUBTRACT;
        case BlendFunction::ReverseSubtract:
            return GL_FUNC_REVERSE_SUBTRACT;
        case BlendFunction::Max:
            return GL_MAX;
        case BlendFunction::Min:
            return GL_MIN;
    }
    return GL_FUNC_ADD;
}

GLenum compare(CompareFunction f) {
    switch (f) {
        case CompareFunction::Always:
            return GL_ALWAYS;
        case CompareFunction::Never:
            return GL_NEVER;
        case CompareFunction::Less:
            return GL_LESS;
        case CompareFunction::LessEqual:
            return GL_LEQUAL;
        case CompareFunction::Equal:
            return GL_EQUAL;
        case CompareFunction::GreaterEqual:
            return GL_GEQUAL;
        case CompareFunction::Greater:
            return GL_GREATER;
        case CompareFunction::NotEqual:
            return GL_NOTEQUAL;
    }
    return GL_ALWAYS;
}

GLenum stencil_op(StencilOperation o) {
    switch (o) {
        case StencilOperation::Keep:
            return GL_KEEP;
        case StencilOperation::Zero:
            return GL_ZERO;
        case StencilOperation::Replace:
            return GL_REPLACE;
        case StencilOperation::Increment:
            return GL_INCR_WRAP;
        case StencilOperation::Decrement:
            return GL_DECR_WRAP;
        case StencilOperation::IncrementSaturation:
            return GL_INCR;
        case StencilOperation::DecrementSaturation:
            return GL_DECR;
        case StencilOperation::Invert:
            return GL_INVERT;
    }
    return GL_KEEP;
}

GLenum wrap(TextureAddressMode m) {
    switch (m) {
        case TextureAddressMode::Wrap:
            return GL_REPEAT;
        case TextureAddressMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureAddressMode::Mirror:
            return GL_MIRRORED_REPEAT;
    }
    return GL_REPEAT;
}

GLenum primitive(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::TriangleList:
            return GL_TRIANGLES;
        case PrimitiveType::TriangleStrip:
            return GL_TRIANGLE_STRIP;
        case PrimitiveType::LineList:
            return GL_LINES;
        case PrimitiveType::LineStrip:
            return GL_LINE_STRIP;
    }
    return GL_TRIANGLES;
}

// Attribute slots by vertex element usage.
int attribute_slot(const VertexElement& e) {
    switch (e.Usage) {
        case VertexElementUsage::Position:
            return 0;
        case VertexElementUsage::Color:
            return e.UsageIndex == 0 ? 1 : 3;
        case VertexElementUsage::TextureCoordinate:
            return e.UsageIndex == 0 ? 2 : 4;
    }
    return -1;
}

const char* const attributeNames[5] = {"in_Position", "in_Color0", "in_TexCoord0", "in_Color1",
                                       "in_TexCoord1"};

std::string shader_log(GLuint id, bool program) {
    GLint len = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &len) : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &len);
    std::string log(size_t(std::max(len, 1)), '\0');
    program ? glGetProgramInfoLog(id, len, nullptr, log.data())
            : glGetShaderInfoLog(id, len, nullptr, log.data());
    return log.c_str();
}

GLuint compile(GLenum stage, const std::string& text, const String& asset, const std::string& technique) {
    GLuint s = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = shader_log(s, false);
        glDeleteShader(s);
        throw InvalidOperationException(String("Shader \"" + asset.str() + "\" technique " + technique +
                                               " (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                               ") does not compile: " + log));
    }
    return s;
}

// Wraps the vertex stage so that every program applies the render-target flip.
std::string with_flip(const std::string& vertex) {
    size_t eol = vertex.find('\n');
    return vertex.substr(0, eol + 1) + "#define main kelvarn_user_main\n" + vertex.substr(eol + 1) +
           "\n#undef main\nuniform float kelvarn_flipY;\n"
           "void main() { kelvarn_user_main(); gl_Position.y *= kelvarn_flipY; }\n";
}

}  // namespace

GLDriver::GLDriver(SDL_Window* window) : window_(window) {
    if (!SDL_GL_GetCurrentContext()) throw InvalidOperationException("No OpenGL context is current");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &userBuffer_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    check_error("device creation");
}

GLDriver::~GLDriver() {
    if (!SDL_GL_GetCurrentContext()) return;
    for (auto& [key, sampler] : samplers_) glDeleteSamplers(1, &sampler);
    for (auto& [handle, e] : effects_)
        for (auto& p : e.techniques) glDeleteProgram(p.id);
    for (auto& [handle, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteBuffers(1, &userBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

bool GLDriver::check_error(const char* where) {
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) return false;
    char text[96];
    std::snprintf(text, sizeof text, "OpenGL error 0x%04X in %s", unsigned(e), where);
    while (glGetError() != GL_NO_ERROR) {
    }
    FNALoggerEXT::FNA3DLogError(text);
    return true;
}

Vector2 GLDriver::BackBufferSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Vector2(float(w), float(h));
}

uint32_t GLDriver::CreateTexture(const String&, int32_t width, int32_t height, SurfaceFormat format) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    if (format == SurfaceFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        const GLint swizzle[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    textureFormats_[t] = format;
    check_error("texture creation");
    return t;
}

void GLDriver::SetTextureData(uint32_t texture, SurfaceFormat format, const Rectangle& rect, const void* data,
                              size_t) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.X, rect.Y, rect.Width, rect.Height,
                    format == SurfaceFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, data);
    check_error("texture upload");
}

void GLDriver::GetTextureData(uint32_t texture, int32_t, int32_t, uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    check_error("texture read");
}

void GLDriver::DestroyTexture(uint32_t texture) {
    GLuint t = texture;
    glDeleteTextures(1, &t);
    textureFormats_.erase(texture);
}

uint32_t GLDriver::CreateRenderTarget(uint32_t texture, int32_t width, int32_t height, DepthFormat depth) {
    Target t;
    t.width = width;
    t.height = height;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depth != DepthFormat::None) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        GLenum format = depth == DepthFormat::Depth24Stencil8 ? GL_DEPTH24_STENCIL8
                        : depth == DepthFormat::Depth24       ? GL_DEPTH_COMPONENT24
                                                              : GL_DEPTH_COMPONENT16;
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(
            GL_FRAMEBUFFER,
            depth == DepthFormat::Depth24Stencil8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
            GL_RENDERBUFFER, t.depth);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget_ ? targets_[currentTarget_].fbo : 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        throw InvalidOperationException(String("Render target incomplete: status " + std::to_string(status)));
    }
    targets_[t.fbo] = t;
    check_error("render target creation");
    return t.fbo;
}

void GLDriver::DestroyRenderTarget(uint32_t target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (currentTarget_ == target) SetRenderTarget(0);
    glDeleteFramebuffers(1, &it->second.fbo);
    if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
    targets_.erase(it);
}

void GLDriver::SetRenderTarget(uint32_t target) {
    currentTarget_ = targets_.count(target) ? target : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget_);
    apply_cull();
}

int32_t GLDriver::target_height() const {
    if (currentTarget_) return targets_.at(currentTarget_).height;
    return int32_t(BackBufferSize().Y);
}

void GLDriver::apply_rects() {
    // Render targets are drawn flipped, so their rows count from the top like the framework's.
    int32_t vy = currentTarget_ ? viewport_.Y : target_height() - viewport_.Y - viewport_.Height;
    glViewport(viewport_.X, vy, viewport_.Width, viewport_.Height);
    glDepthRange(viewport_.MinDepth, viewport_.MaxDepth);
    int32_t sy = currentTarget_ ? scissor_.Y : target_height() - scissor_.Y - scissor_.Height;
    glScissor(scissor_.X, sy, std::max(0, scissor_.Width), std::max(0, scissor_.Height));
}

void GLDriver::SetViewport(const Viewport& viewport) {
    viewport_ = viewport;
    apply_rects();
}

void GLDriver::SetScissorRect(const Rectangle& rect) {
    scissor_ = rect;
    apply_rects();
}

void GLDriver::SetBlendFactor(const Color& c) {
    glBlendColor(c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f);
}

void GLDriver::ApplyBlendState(const BlendState& s) {
    bool opaque = s.ColorSourceBlend == Blend::One && s.ColorDestinationBlend == Blend::Zero &&
                  s.AlphaSourceBlend == Blend::One && s.AlphaDestinationBlend == Blend::Zero &&
                  s.ColorBlendFunction == BlendFunction::Add && s.AlphaBlendFunction == BlendFunction::Add;
    if (opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(blend_factor(s.ColorSourceBlend), blend_factor(s.ColorDestinationBlend),
                            blend_factor(s.AlphaSourceBlend), blend_factor(s.AlphaDestinationBlend));
        glBlendEquationSeparate(blend_equation(s.ColorBlendFunction), blend_equation(s.AlphaBlendFunction));
    }
    int32_t w = s.ColorWriteChannels;
    colorMask_[0] = w & ColorWriteChannels::Red, colorMask_[1] = w & ColorWriteChannels::Green;
    colorMask_[2] = w & ColorWriteChannels::Blue, colorMask_[3] = w & ColorWriteChannels::Alpha;
    glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
    SetBlendFactor(s.BlendFactor);
}

void GLDriver::ApplyDepthStencilState(const DepthStencilState& s) {
    if (s.DepthBufferEnable)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    depthMask_ = s.DepthBufferEnable && s.DepthBufferWriteEnable;
    glDepthMask(depthMask_);
    glDepthFunc(compare(s.DepthBufferFunction));
    if (s.StencilEnable) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(compare(s.StencilFunction), s.ReferenceStencil, GLuint(s.StencilMask));
        glStencilOp(stencil_op(s.StencilFail), stencil_op(s.StencilDepthBufferFail),
                    stencil_op(s.StencilPass));
        stencilWriteMask_ = GLuint(s.StencilWriteMask);
    } else {
        glDisable(GL_STENCIL_TEST);
        stencilWriteMask_ = 0xFFFFFFFFu;
    }
    glStencilMask(stencilWriteMask_);
}

void GLDriver::apply_cull() {
    if (cull_ == CullMode::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    // On the back buffer the on-screen winding is GL's; render targets are drawn flipped, which reverses it.
    bool cullCounterClockwise = cull_ == CullMode::CullCounterClockwiseFace;
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace((cullCounterClockwise == (currentTarget_ == 0)) ? GL_CCW : GL_CW);
}

void GLDriver::ApplyRasterizerState(const RasterizerState& s) {
    cull_ = s.CullMode;
    apply_cull();
    glPolygonMode(GL_FRONT_AND_BACK, s.FillMode == FillMode::WireFrame ? GL_LINE : GL_FILL);
    scissorTest_ = s.ScissorTestEnable;
    if (scissorTest_)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    if (s.DepthBias != 0 || s.SlopeScaleDepthBias != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(s.SlopeScaleDepthBias, s.DepthBias * 16777215.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

uint32_t GLDriver::sampler_object(const SamplerState& s) {
    auto key =
        std::make_tuple(int(s.Filter), int(s.AddressU), int(s.AddressV), int(s.AddressW), s.MaxAnisotropy);
    auto it = samplers_.find(key);
    if (it != samplers_.end()) return it->second;
    GLuint id = 0;
    glGenSamplers(1, &id);
    GLenum filter = s.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, GLint(filter));
    glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, GLint(filter));
    glSamplerParameteri(id, GL_TEXTURE_WRAP_S, GLint(wrap(s.AddressU)));
    glSamplerParameteri(id, GL_TEXTURE_WRAP_T, GLint(wrap(s.AddressV)));
    glSamplerParameteri(id, GL_TEXTURE_WRAP_R, GLint(wrap(s.AddressW)));
    samplers_[key] = id;
    return id;
}

void GLDriver::VerifySampler(int32_t slot, uint32_t texture, const SamplerState& sampler) {
    glActiveTexture(GL_TEXTURE0 + GLenum(slot));
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(GLuint(slot), sampler_object(sampler));
}

void GLDriver::Clear(int32_t options, const Vector4& c, float depth, int32_t stencil) {
    GLbitfield bits = 0;
    if (options & ClearOptions::Target) {
        glColorMask(true, true, true, true);
        glClearColor(c.X, c.Y, c.Z, c.W);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (options & ClearOptions::DepthBuffer) {
        glDepthMask(true);
        glClearDepth(depth);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (options & ClearOptions::Stencil) {
        glStencilMask(0xFFFFFFFFu);
        glClearStencil(stencil);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    // A clear covers the whole target whatever the scissor rectangle.
    if (scissorTest_) glDisable(GL_SCISSOR_TEST);
    glClear(bits);
    if (scissorTest_) glEnable(GL_SCISSOR_TEST);
    glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
    glDepthMask(depthMask_);
    glStencilMask(stencilWriteMask_);
}

uint32_t GLDriver::CreateBuffer(BufferKind kind, int32_t bytes, bool dynamic) {
    GLuint b = 0;
    glGenBuffers(1, &b);
    GLenum target = kind == BufferKind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    glBindBuffer(target, b);
    glBufferData(target, bytes, nullptr, dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    check_error("buffer creation");
    return b;
}

void GLDriver::SetBufferData(uint32_t buffer, int32_t offset, const void* data, int32_t bytes,
                             SetDataOptions options) {
    // Uploads go through the array-buffer binding; index buffers are bound again at each draw.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (options == SetDataOptions::Discard) {
        GLint size = 0;
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STREAM_DRAW);  // orphan the old storage
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, data);
}

void GLDriver::DestroyBuffer(uint32_t buffer) {
    GLuint b = buffer;
    glDeleteBuffers(1, &b);
}

uint32_t GLDriver::CreateEffect(const String& assetPath, const EffectSource& source) {
    EffectPrograms programs;
    try {
        for (auto& t : source.techniques) {
            GLuint vs = compile(GL_VERTEX_SHADER, with_flip(t.vertex), assetPath, t.name);
            GLuint fs = 0;
            try {
                fs = compile(GL_FRAGMENT_SHADER, t.fragment, assetPath, t.name);
            } catch (...) {
                glDeleteShader(vs);
                throw;
            }
            Program p;
            p.id = glCreateProgram();
            programs.techniques.push_back(p);
            glAttachShader(p.id, vs);
            glAttachShader(p.id, fs);
            for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(p.id, i, attributeNames[i]);
            glBindFragDataLocation(p.id, 0, "fragColor");
            glLinkProgram(p.id);
            glDeleteShader(vs);
            glDeleteShader(fs);
            GLint ok = 0;
            glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
            if (!ok)
                throw InvalidOperationException(String("Shader \"" + assetPath.str() + "\" technique " +
                                                       t.name + " does not link: " + shader_log(p.id, true)));
            Program& q = programs.techniques.back();
            glUseProgram(q.id);
            for (auto& param : source.parameters) {
                GLint loc = glGetUniformLocation(q.id, param.name.c_str());
                q.locations.push_back(loc);
                if (loc >= 0 && param.type == EffectParameterType::Texture2D)
                    glUniform1i(loc, param.samplerUnit);
            }
            q.flipLocation = glGetUniformLocation(q.id, "kelvarn_flipY");
        }
    } catch (...) {
        for (auto& p : programs.techniques) glDeleteProgram(p.id);
        currentProgram_ = nullptr;
        glUseProgram(0);
        throw;
    }
    currentProgram_ = nullptr;
    glUseProgram(0);
    uint32_t handle = nextEffect_++;
    effects_[handle] = std::move(programs);
    check_error("shader creation");
    return handle;
}

void GLDriver::DestroyEffect(uint32_t effect) {
    auto it = effects_.find(effect);
    if (it == effects_.end()) return;
    for (auto& p : it->second.techniques) {
        if (currentProgram_ == &p) currentProgram_ = nullptr;
        glDeleteProgram(p.id);
    }
    effects_.erase(it);
}

void GLDriver::ApplyEffect(const Effect& effect, int32_t technique, int32_t) {
    auto it = effects_.find(effect.handle());
    if (it == effects_.end() || technique < 0 || size_t(technique) >= it->second.techniques.size())
        throw CommonLib::ArgumentOutOfRangeException("technique");
    const Program& p = it->second.techniques[size_t(technique)];
    glUseProgram(p.id);
    currentProgram_ = &p;
    const auto& params = effect.Parameters();
    for (size_t i = 0; i < params.size() && i < p.locations.size(); ++i) {
        GLint loc = p.locations[i];
        if (loc < 0) continue;
        const EffectParameter& e = *params[i];
        const std::vector<float>& v = e.values();
        GLsizei n = GLsizei(std::max(1, e.Elements()));
        switch (e.ParameterType()) {
            case EffectParameterType::Bool:
            case EffectParameterType::Int32:
                glUniform1i(loc, GLint(v[0]));
                break;
            case EffectParameterType::Single:
                glUniform1fv(loc, n, v.data());
                break;
            case EffectParameterType::Vector2:
                glUniform2fv(loc, n, v.data());
                break;
            case EffectParameterType::Vector3:
                glUniform3fv(loc, n, v.data());
                break;
            case EffectParameterType::Vector4:
                glUniform4fv(loc, n, v.data());
                break;
            // Rows of the row-vector matrix become the columns of the GLSL matrix: gl_Position = M * p.
            case EffectParameterType::Matrix:
                glUniformMatrix4fv(loc, n, GL_FALSE, v.data());
                break;
            case EffectParameterType::Texture2D:
                if (e.texture() && !e.texture()->IsDisposed()) {
                    glActiveTexture(GL_TEXTURE0 + GLenum(e.SamplerUnit()));
                    glBindTexture(GL_TEXTURE_2D, e.texture()->handle());
                }
                break;
        }
    }
}

void GLDriver::bind_vertex_layout(const VertexDeclaration& d, const uint8_t* base) {
    bool used[5] = {};
    for (const VertexElement& e : d.Elements) {
        int slot = attribute_slot(e);
        if (slot < 0) continue;
        used[slot] = true;
        glEnableVertexAttribArray(GLuint(slot));
        const void* at = base + e.Offset;
        switch (e.Format) {
            case VertexElementFormat::Color:
                glVertexAttribPointer(GLuint(slot), 4, GL_UNSIGNED_BYTE, GL_TRUE, d.VertexStride, at);
                break;
            case VertexElementFormat::Single:
                glVertexAttribPointer(GLuint(slot), 1, GL_FLOAT, GL_FALSE, d.VertexStride, at);
                break;
            case VertexElementFormat::Vector2:
                glVertexAttribPointer(GLuint(slot), 2, GL_FLOAT, GL_FALSE, d.VertexStride, at);
                break;
            case VertexElementFormat::Vector3:
                glVertexAttribPointer(GLuint(slot), 3, GL_FLOAT, GL_FALSE, d.VertexStride, at);
                break;
            case VertexElementFormat::Vector4:
                glVertexAttribPointer(GLuint(slot), 4, GL_FLOAT, GL_FALSE, d.VertexStride, at);
                break;
        }
    }
    // Inputs the vertex does not carry read white colours and zero coordinates.
    for (GLuint i = 0; i < 5; ++i)
        if (!used[i]) {
            glDisableVertexAttribArray(i);
            if (i == 1 || i == 3)
                glVertexAttrib4f(i, 1, 1, 1, 1);
            else
                glVertexAttrib4f(i, 0, 0, 0, 1);
        }
    if (currentProgram_ && currentProgram_->flipLocation >= 0)
        glUniform1f(currentProgram_->flipLocation, currentTarget_ ? -1.0f : 1.0f);
}

void GLDriver::DrawIndexedPrimitives(PrimitiveType type, int32_t baseVertex, int32_t, int32_t,
                                     int32_t startIndex, int32_t primitiveCount, uint32_t vertexBuffer,
                                     const VertexDeclaration& declaration, uint32_t indexBuffer,
                                     IndexElementSize indexSize) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    bind_vertex_layout(declaration, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    bool sixteen = indexSize == IndexElementSize::SixteenBits;
    glDrawElementsBaseVertex(primitive(type), GLsizei(primitive_vertex_count(type, primitiveCount)),
                             sixteen ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(uintptr_t(startIndex) * (sixteen ? 2 : 4)),
                             baseVertex);
    check_error("draw");
}

void GLDriver::DrawUserPrimitives(PrimitiveType type, const void* vertices, int32_t vertexCount,
                                  const VertexDeclaration& declaration, int32_t) {
    glBindBuffer(GL_ARRAY_BUFFER, userBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount) * declaration.VertexStride, vertices,
                 GL_STREAM_DRAW);
    bind_vertex_layout(declaration, nullptr);
    glDrawArrays(primitive(type), 0, vertexCount);
    check_error("draw");
}

void GLDriver::ReadPixels(const Rectangle& rect, uint8_t* rgba) {
    int32_t y = currentTarget_ ? rect.Y : target_height() - rect.Y - rect.Height;
    glReadPixels(rect.X, y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (!currentTarget_) {
        // Window rows run upwards: reverse them.
        size_t row = size_t(rect.Width) * 4;
        std::vector<uint8_t> tmp(row);
        for (int32_t i = 0; i < rect.Height / 2; ++i) {
            uint8_t* a = rgba + size_t(i) * row;
            uint8_t* b = rgba + size_t(rect.Height - 1 - i) * row;
            std::memcpy(tmp.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, tmp.data(), row);
        }
    }
    check_error("read pixels");
}

void GLDriver::Present() {
    SDL_GL_SwapWindow(window_);
    check_error("present");
}

}  // namespace StoneFinchGames::PlatformStrict
