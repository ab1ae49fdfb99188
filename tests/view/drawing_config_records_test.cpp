// The drawing configuration records: the graphics configuration's fields and presets, the shader table's
// default paths, the detail sprites, the locked-trinket turbulence, and the copy property.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "assets/texture_proxy.h"
#include "copy/copy_property.h"
#include "level/decor_sprite_animation.h"
#include "level/post_fx_setting.h"
#include "model/record_test_util.h"
#include "model/type_info.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"
#include "view/drawing_config_records.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;

class DrawingConfigRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

// Field number -> how many times it occurs, and the sub-message of its last occurrence.
std::map<int32_t, std::pair<int, WireBytes>> fields_of(const WireBytes& bytes) {
    std::map<int32_t, std::pair<int, WireBytes>> out;
    wire::ProtoReader r(bytes);
    for (int32_t f; (f = r.ReadFieldHeader()) > 0;) {
        auto& e = out[f];
        ++e.first;
        if (r.GetWireType() == wire::WireType::String) {
            const std::vector<uint8_t> b = r.ReadBytes();
            e.second.assign(b.begin(), b.end());
        } else {
            r.SkipField();
        }
    }
    return out;
}

TEST_F(DrawingConfigRecords, TheConstructedGraphicsConfigurationWritesEveryFieldButTheEmptyOnes) {
    const auto fields = fields_of(class_record_bytes(GraphicsConfigData{}));
    const int32_t absent[] = {52, 81, 85};
    for (int32_t f : absent) EXPECT_EQ(fields.count(f), 0u) << f;
    EXPECT_EQ(fields.size(), 56u);
    EXPECT_EQ(fields.at(46).first, 4);
    EXPECT_EQ(fields.at(47).first, 5);
    EXPECT_EQ(fields.at(73).first, 10);
    EXPECT_EQ(fields.at(88).first, 5);
    for (int32_t f : {70, 84, 86}) EXPECT_EQ(fields.at(f).second, wire_bytes({0x0A, 0x00})) << f;
    EXPECT_EQ(fields.at(14).second.size(), 34u) << "the default post effects: 2 booleans and 6 floats";
    const std::string video = "10_Videos/QEL_MollaroResurrection";
    WireBytes path = wire_bytes({0x0A, static_cast<int>(video.size())});
    path.insert(path.end(), video.begin(), video.end());
    EXPECT_EQ(fields.at(76).second, path);
}

TEST_F(DrawingConfigRecords, ReadsStartFromTheConstructedRecords) {
    Ptr<GraphicsConfigData> empty = read_class_record<GraphicsConfigData>({});
    EXPECT_TRUE(generated::deep_equals<GraphicsConfigData>(empty, make<GraphicsConfigData>()));
    EXPECT_EQ(empty->gfxConfig.Length(), 4);
    EXPECT_FALSE(empty->gfxConfig[0]);
    ASSERT_TRUE(empty->postFx);
    EXPECT_EQ(empty->postFx->gamma, 1.0f);
    // {52: {}} twice: exactly two presets, each with the preset defaults.
    Ptr<GraphicsConfigData> presets =
        read_class_record<GraphicsConfigData>(wire_bytes({0xA2, 0x03, 0x00, 0xA2, 0x03, 0x02, 0x28, 0x00}));
    ASSERT_EQ(presets->gfxConfig.Length(), 2);
    EXPECT_TRUE(presets->gfxConfig[0]->environmentDetails);
    EXPECT_FALSE(presets->gfxConfig[1]->environmentDetails);
    EXPECT_EQ(read_class_record<HideableDetailSprite>({})->alphaThresholdForHiding, 255);

    // The shader table: an empty message keeps the 23 default paths; a path equal to the current one keeps
    // the loaded shader, another drops it; a null path travels as "".
    Ptr<SpriteDrawerData> drawer = read_class_record<SpriteDrawerData>({});
    EXPECT_EQ(drawer->basicEffectTexture.get_Path(), String("basiceffecttexture"));
    EXPECT_EQ(drawer->rimLight.get_Path(), String("rimlight"));
    auto loaded = std::make_shared<CommonLib::ShaderProxy>();
    drawer->rimLight.strongRef = loaded;
    read_class_record<SpriteDrawerData>(wire_bytes({0x1A, 0x0A, 0x0A, 0x08, 'r', 'i', 'm', 'l', 'i', 'g', 'h', 't'}),
                                        drawer);
    EXPECT_EQ(drawer->rimLight.strongRef.get(), loaded.get());
    read_class_record<SpriteDrawerData>(wire_bytes({0x1A, 0x03, 0x0A, 0x01, 'x'}), drawer);
    EXPECT_FALSE(drawer->rimLight.strongRef);
    drawer->glow = CommonLib::AssetRef_s<CommonLib::ShaderProxy>();
    EXPECT_EQ(read_class_record<SpriteDrawerData>(class_record_bytes(*drawer))->glow.path, String(""));
}

TEST_F(DrawingConfigRecords, BlendModesAndTheLockedTrinketAnimationAreChecked) {
    GraphicsConfigData g;
    g.vignetteBlend = BlendModeEnum::count;
    EXPECT_EQ(read_class_record<GraphicsConfigData>(class_record_bytes(g))->vignetteBlend, BlendModeEnum::count);
    g.vignetteBlend = static_cast<BlendModeEnum>(12);
    EXPECT_ANY_THROW(class_record_bytes(g));
    // {72: 12}
    EXPECT_ANY_THROW(read_class_record<GraphicsConfigData>(wire_bytes({0xC0, 0x04, 0x0C})));

    g.vignetteBlend = BlendModeEnum::add;
    g.lockedTrinketTurbData = make<DecorSpriteAnimation::Turbulence>();
    g.lockedTrinketTurbData->octaves = 3.0f;
    g.lockedTrinketTurbData->expositionTime = 2;
    Ptr<GraphicsConfigData> read = read_class_record<GraphicsConfigData>(class_record_bytes(g));
    ASSERT_TRUE(read->lockedTrinketTurbData);
    EXPECT_EQ(read->lockedTrinketTurbData->octaves, 3.0f);
    EXPECT_EQ(read->lockedTrinketTurbData->expositionTime, 2);
    // {81: {2: {}}}: a blink where a turbulence is expected.
    EXPECT_ANY_THROW(read_class_record<GraphicsConfigData>(wire_bytes({0x8A, 0x05, 0x02, 0x12, 0x00})));
}

template <class T>
int32_t model_key() {
    const TypeInfo* info = type_registry::find(typeid(T));
    return info ? info->own_key() : -1;
}

template <class T>
void expect_property(int32_t key, Ptr<T> source, const std::function<void(T&)>& change, Ptr<T> previous) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(model_key<T>(), key);
    const Bytes bytes = to_bytes<T>(source);
    Ptr<T> read = from_bytes<T>(bytes);
    EXPECT_TRUE(generated::deep_equals<T>(source, read));
    EXPECT_EQ(to_bytes<T>(read), bytes);
    expect_copy_property<T>(source, previous, change);
}

TEST_F(DrawingConfigRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    auto config = RecordFiller(3).filled<GraphicsConfigData>();
    config->lockedTrinketTurbData = RecordFiller(4).filled<DecorSpriteAnimation::Turbulence>();
    expect_property<GraphicsConfigData>(1135, config, [](GraphicsConfigData& g) { g.menuBlurWidth += 1; },
                                        RecordFiller(5).filled<GraphicsConfigData>());
    expect_property<SpriteDrawerData>(1132, RecordFiller(6).filled<SpriteDrawerData>(),
                                      [](SpriteDrawerData& d) { d.debug.set_Path(String("other")); },
                                      make<SpriteDrawerData>());
    expect_property<HideableDetailSprite>(1136, RecordFiller(7).filled<HideableDetailSprite>(),
                                          [](HideableDetailSprite& h) { h.alphaThresholdForHiding += 1; }, nullptr);
    expect_property<PostFxSetting>(903, RecordFiller(8).filled<PostFxSetting>(),
                                   [](PostFxSetting& p) { p.enableBloom ^= true; }, make<PostFxSetting>());
    EXPECT_EQ(model_key<DecorSpriteAnimation>(), 1137);
    EXPECT_EQ(model_key<DecorSpriteAnimation::Turbulence>(), 733);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
