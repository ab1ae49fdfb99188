#pragma once
// `text_texture_cache`: each text block of the GUI is rendered once into a single-channel texture and then
// drawn like any picture. The cache finds the texture already rendered for the same request, recycles
// textures of the same size that have not been used for a second, and frees textures unused for thirty
// seconds or that push it over its memory budget.
//
// A cache entry is found by the whole request (text, font variant, language, size, texture size, flags,
// variant), so two different requests never share a texture; the 32-bit hash only speeds up the look-up.
//
// Time is counted in sixtieths of a second of wall-clock time, independent of the game's tick. The texture
// device and the text renderer are reached through `TextTextureRenderer`, installed by the framework host.
// Main thread only.
#include <cstdint>
#include <functional>

#include "core/array.h"
#include "core/dictionary.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// A single-channel 8-bit texture owned by the cache.
class TextTexture {
public:
    virtual ~TextTexture() = default;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

// The font variant of a font for the current language, as the text cache and the renderer need it.
struct TextFontVariant {
    String fontPath;  // the font file as a full path
    int32_t subFontIndex = 0;
    float ttfPointSize = 0.0f;
    float leading = 0.0f;
    float tracking = 0.0f;
    bool smallCaps = false;

    // Combines the path's text hash, subFontIndex x 13, and the hashes of the point size x 29, leading x 41,
    // tracking x 53, plus 67 with small capitals. Stable within a run.
    int32_t GetHashCode() const;
    bool operator==(const TextFontVariant& o) const;
};

// An inline element of a text whose place is computed by rendering the text.
class ITextInsertable {
public:
    virtual ~ITextInsertable() = default;
    // True while the insertable's place in the text is still to be computed.
    virtual bool get_ToCompute() const = 0;
};
using TextInsertableList = List<Ptr<ITextInsertable>>;

// The device and the text renderer below the cache.
class TextTextureRenderer {
public:
    virtual ~TextTextureRenderer() = default;
    // A new single-channel (Alpha8) texture without mipmaps, named "text".
    virtual Ptr<TextTexture> create_texture(int32_t width, int32_t height) = 0;
    // Lays the text out within the texture and replaces all its pixels; writes the factor by which the size
    // had to shrink for the text to fit (1 when it fits).
    virtual void render_text_to_texture(TextTexture& texture, const String& text, const TextFontVariant& font,
                                        const String& languageCode, float size, int32_t flags,
                                        const TextInsertableList& insertables, int32_t variant,
                                        float& squeezing) = 0;
};

namespace text_texture_cache {

constexpr int32_t BYTEPERPIXEL = 1;

// The cache's process-wide settings, set by the module's start state.
struct Settings {
    int32_t maxLifeTime = 60;  // unused longer than this (1 s): may be recycled for the same texture size
    int32_t maxReuseLifeTime = 1800;  // unused longer than this (30 s): freed; 0 or less switches this off
    int32_t maxTextureCount = -1;     // maximum entries; 0 or less = no limit
    int64_t maxMemory = 8388608;      // memory budget in bytes; 0 or less = no limit
    bool flushNow = false;            // empty the whole cache before the next request
};
Settings& settings();

struct TextureKey_s {
    int32_t hash = 0;
    String text;
    TextFontVariant font;
    String languageCode;
    float size = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
    int32_t flags = 0;
    int32_t variant = 0;

    int32_t GetHashCode() const { return hash; }
    bool operator==(const TextureKey_s& o) const;
};

struct TextureProxy {
    Ptr<TextTexture> texture;
    int64_t lastTimeUsed = 0;  // sixtieths of a second
    float squeezing = 1.0f;

    // Width x height bytes; 0 without a texture.
    int64_t get_memory_size() const;
};

// The 32-bit hash of a request, in wrapping arithmetic: text hash, + 13 x font hash, + 41 x truncate(root of
// size x 1.5), + 29 x (71 x qx + 197 x qy) with q = area / truncate(size) / 2, + 53 x flags + 67 x variant.
int32_t get_texture_hash(const String& text, const TextFontVariant& font, float size, IntVec2 area,
                         int32_t flags, int32_t variant);
TextureKey_s get_texture_key(const String& text, const TextFontVariant& font, const String& languageCode,
                             float size, IntVec2 area, int32_t flags, int32_t variant);

// The texture showing the text; squeezing receives the renderer's shrink factor. The area's width is rounded
// up to an even number; unless keepSize is set, a size outside 1..64 is clamped and the area scaled with it;
// textures are at least 4 x 4.
Ptr<TextTexture> get_rendered_text(const String& text, const TextFontVariant& font,
                                   const String& languageCode, float size, IntVec2 area, int32_t flags,
                                   float& squeezing, bool keepSize = false,
                                   const TextInsertableList& insertables = nullptr, int32_t variant = 0);

void remove_texture(const TextureKey_s& key);
// The freeing rules: by age at most once per distinct now, then by count and memory when bytes are added.
void update_cache(int64_t now, int64_t added);
// Disposes every cached texture and empties the cache.
void flush();

// Sixtieths of a second of UTC wall-clock time.
int64_t get_now();

// Wiring and inspection.
void set_renderer(Ptr<TextTextureRenderer> renderer);
// Replaces the wall clock (tests); an empty function restores it.
void set_time_source(std::function<int64_t()> nowInSixtieths);
int64_t get_cache_memory();
int32_t get_cache_count();
const Dictionary<TextureKey_s, Ptr<TextureProxy>>& get_cache();

}  // namespace text_texture_cache
}  // namespace StoneFinchGames::CommonLib
