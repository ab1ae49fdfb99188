#include "engine/text_texture_cache.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/wrap.h"
#include "engine/profiler.h"

namespace StoneFinchGames::CommonLib {

namespace {

// .NET float hash: the bit pattern, with -0 and every NaN folded onto one value.
int32_t float_hash(float f) {
    if (f == 0.0f) return 0;
    if (std::isnan(f)) f = std::numeric_limits<float>::quiet_NaN();
    return std::bit_cast<int32_t>(f);
}

// Float members of a key compare by value bits so that a NaN size still finds its own entry.
bool same_float(float a, float b) {
    return float_hash(a) == float_hash(b);
}

// Float to int32 as the x86 conversion does it: truncation, NaN and out-of-range giving int32 minimum.
int32_t truncate_to_int32(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Integer division rounding toward zero without the two faults of the hardware division.
int32_t divide(int32_t a, int32_t b) {
    if (b == 0) b = 1;  // a size below 1 quantises the area by 1 instead of failing
    if (b == -1) return wrap::neg(a);
    return a / b;
}

struct CacheState {
    text_texture_cache::Settings settings;
    Dictionary<text_texture_cache::TextureKey_s, Ptr<text_texture_cache::TextureProxy>> cache =
        Dictionary<text_texture_cache::TextureKey_s, Ptr<text_texture_cache::TextureProxy>>::New();
    int64_t cacheMemory = 0;
    int64_t lastCacheCheck = 0;
    std::vector<text_texture_cache::TextureKey_s> keyToRemoveList;
    Ptr<TextTextureRenderer> renderer;
    std::function<int64_t()> timeSource;
};

CacheState& state() {
    static CacheState s;
    return s;
}

using KeyAndProxy = std::pair<text_texture_cache::TextureKey_s, Ptr<text_texture_cache::TextureProxy>>;

// All entries ordered by lastTimeUsed, oldest first, ties kept in enumeration order.
std::vector<KeyAndProxy> entries_oldest_first() {
    std::vector<KeyAndProxy> list;
    for (auto& kv : state().cache) list.emplace_back(kv.Key, kv.Value);
    std::stable_sort(list.begin(), list.end(), [](const KeyAndProxy& a, const KeyAndProxy& b) {
        return a.second->lastTimeUsed < b.second->lastTimeUsed;
    });
    return list;
}

}  // namespace

int32_t TextFontVariant::GetHashCode() const {
    int32_t h = fontPath.GetHashCode();
    h = wrap::add(h, wrap::mul(subFontIndex, 13));
    h = wrap::add(h, wrap::mul(float_hash(ttfPointSize), 29));
    h = wrap::add(h, wrap::mul(float_hash(leading), 41));
    h = wrap::add(h, wrap::mul(float_hash(tracking), 53));
    if (smallCaps) h = wrap::add(h, 67);
    return h;
}

bool TextFontVariant::operator==(const TextFontVariant& o) const {
    return fontPath == o.fontPath && subFontIndex == o.subFontIndex &&
           same_float(ttfPointSize, o.ttfPointSize) && same_float(leading, o.leading) &&
           same_float(tracking, o.tracking) && smallCaps == o.smallCaps;
}

namespace text_texture_cache {

Settings& settings() {
    return state().settings;
}

bool TextureKey_s::operator==(const TextureKey_s& o) const {
    return hash == o.hash && text == o.text && font == o.font && languageCode == o.languageCode &&
           same_float(size, o.size) && width == o.width && height == o.height && flags == o.flags &&
           variant == o.variant;
}

int64_t TextureProxy::get_memory_size() const {
    if (!texture) return 0;
    return static_cast<int64_t>(texture->Width()) * texture->Height() * BYTEPERPIXEL;
}

int32_t get_texture_hash(const String& text, const TextFontVariant& font, float size, IntVec2 area,
                         int32_t flags, int32_t variant) {
    int32_t h = text.GetHashCode();
    h = wrap::add(h, wrap::mul(13, font.GetHashCode()));
    const float root = static_cast<float>(std::sqrt(static_cast<double>(size) * 1.5));
    h = wrap::add(h, wrap::mul(41, truncate_to_int32(root)));
    const int32_t whole = truncate_to_int32(size);
    const int32_t qx = divide(divide(area.x, whole), 2);
    const int32_t qy = divide(divide(area.y, whole), 2);
    h = wrap::add(h, wrap::mul(29, wrap::add(wrap::mul(71, qx), wrap::mul(197, qy))));
    h = wrap::add(h, wrap::add(wrap::mul(53, flags), wrap::mul(67, variant)));
    return h;
}

TextureKey_s get_texture_key(const String& text, const TextFontVariant& font, const String& languageCode,
                             float size, IntVec2 area, int32_t flags, int32_t variant) {
    TextureKey_s key;
    key.hash = get_texture_hash(text, font, size, area, flags, variant);
    key.text = text;
    key.font = font;
    key.languageCode = languageCode;
    key.size = size;
    key.width = area.x;
    key.height = area.y;
    key.flags = flags;
    key.variant = variant;
    return key;
}

int64_t get_now() {
    CacheState& s = state();
    if (s.timeSource) return s.timeSource();
    // 100-nanosecond ticks of UTC time since 0001-01-01, then sixtieths of a second without overflowing.
    const int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count() /
                              100;
    const int64_t ticks = unixTicks + 621355968000000000LL;
    return ticks / 10000000 * 60 + ticks % 10000000 * 60 / 10000000;
}

void remove_texture(const TextureKey_s& key) {
    CacheState& s = state();
    Ptr<TextureProxy>* entry = s.cache.find(key);
    if (!entry) return;
    Ptr<TextureProxy> proxy = *entry;
    s.cacheMemory -= proxy->get_memory_size();
    if (proxy->texture && !proxy->texture->IsDisposed()) proxy->texture->Dispose();
    s.cache.Remove(key);
}

void update_cache(int64_t now, int64_t added) {
    CacheState& s = state();
    if (s.settings.maxReuseLifeTime >= 1 && now != s.lastCacheCheck) {
        s.lastCacheCheck = now;
        s.keyToRemoveList.clear();
        for (auto& kv : s.cache) {
            const TextureProxy& p = *kv.Value;
            if (p.lastTimeUsed + s.settings.maxReuseLifeTime < now || !p.texture || p.texture->IsDisposed())
                s.keyToRemoveList.push_back(kv.Key);
        }
        for (const auto& key : s.keyToRemoveList) remove_texture(key);
        s.keyToRemoveList.clear();
    }
    if (added == 0) return;
    if (s.settings.maxTextureCount > 0 && s.cache.Count() > s.settings.maxTextureCount) {
        const int32_t excess = s.cache.Count() - s.settings.maxTextureCount;
        auto oldest = entries_oldest_first();
        for (int32_t i = 0; i < excess; ++i) remove_texture(oldest[static_cast<size_t>(i)].first);
    }
    s.cacheMemory += added;
    if (s.settings.maxMemory > 0 && s.cacheMemory > s.settings.maxMemory) {
        for (const auto& entry : entries_oldest_first()) {
            if (s.cacheMemory <= s.settings.maxMemory) break;
            remove_texture(entry.first);
        }
    }
}

void flush() {
    CacheState& s = state();
    for (auto& kv : s.cache)
        if (kv.Value->texture && !kv.Value->texture->IsDisposed()) kv.Value->texture->Dispose();
    s.cache.Clear();
    s.cacheMemory = 0;
}

Ptr<TextTexture> get_rendered_text(const String& text, const TextFontVariant& font,
                                   const String& languageCode, float size, IntVec2 area, int32_t flags,
                                   float& squeezing, bool keepSize, const TextInsertableList& insertables,
                                   int32_t variant) {
    CacheState& s = state();
    if (!s.renderer) throw InvalidOperationException("The text texture cache has no renderer.");
    if (s.settings.flushNow) {
        s.settings.flushNow = false;
        profiler::Section section("text cache flush");
        flush();
    }
    const int64_t now = get_now();

    int32_t areaX = area.x;
    int32_t areaY = area.y;
    if (areaX % 2 != 0) areaX = wrap::add(areaX, 1);
    if (!keepSize && (size > 64.0f || size < 1.0f)) {
        const float clamped = std::clamp(size, 1.0f, 64.0f);
        const float scale = clamped / size;
        areaX = truncate_to_int32(static_cast<float>(areaX) * scale);
        areaY = truncate_to_int32(static_cast<float>(areaY) * scale);
        size = clamped;
    }
    const int32_t width = std::max(areaX, 4);
    const int32_t height = std::max(areaY, 4);
    const TextureKey_s key =
        get_texture_key(text, font, languageCode, size, IntVec2(width, height), flags, variant);

    Ptr<TextureProxy> entry;
    if (Ptr<TextureProxy>* held = s.cache.find(key)) {
        if ((*held)->texture && !(*held)->texture->IsDisposed())
            entry = *held;
        else
            remove_texture(key);
    }

    if (entry) {
        bool mustRender = false;
        if (insertables)
            for (int32_t i = 0; i < insertables.Count(); ++i)
                if (insertables[i] && insertables[i]->get_ToCompute()) mustRender = true;
        if (!mustRender) {
            entry->lastTimeUsed = now;
            update_cache(now, 0);
            squeezing = entry->squeezing;
            return entry->texture;
        }
    } else {
        TextureKey_s recycledKey;
        for (auto& kv : s.cache) {
            const TextureProxy& p = *kv.Value;
            if (p.texture && !p.texture->IsDisposed() && p.texture->Width() == width &&
                p.texture->Height() == height && p.lastTimeUsed + s.settings.maxLifeTime < now) {
                entry = kv.Value;
                recycledKey = kv.Key;
                break;
            }
        }
        if (entry) {
            remove_texture(key);
            s.cache.Remove(recycledKey);
            s.cache.set(key, entry);
        } else {
            entry = make<TextureProxy>();
            entry->squeezing = 1.0f;
            const bool timed = profiler::get_enabled();
            if (timed)
                profiler::begin("font cache", "create texture",
                                String(std::to_string(static_cast<int64_t>(width) * height / 1024)), " KB");
            entry->texture = s.renderer->create_texture(width, height);
            if (timed) profiler::end("font cache");
            update_cache(now, static_cast<int64_t>(width) * height * BYTEPERPIXEL);
            s.cache.set(key, entry);
        }
    }

    float factor = 1.0f;
    s.renderer->render_text_to_texture(*entry->texture, text, font, languageCode, size, flags, insertables,
                                       variant, factor);
    entry->lastTimeUsed = now;
    entry->squeezing = factor;
    squeezing = factor;
    return entry->texture;
}

void set_renderer(Ptr<TextTextureRenderer> renderer) {
    state().renderer = std::move(renderer);
}
void set_time_source(std::function<int64_t()> nowInSixtieths) {
    state().timeSource = std::move(nowInSixtieths);
}
int64_t get_cache_memory() {
    return state().cacheMemory;
}
int32_t get_cache_count() {
    return state().cache.Count();
}
const Dictionary<TextureKey_s, Ptr<TextureProxy>>& get_cache() {
    return state().cache;
}

}  // namespace text_texture_cache
}  // namespace StoneFinchGames::CommonLib
