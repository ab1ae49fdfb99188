#include "engine/fw/effect_parameter_ref.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/exceptions.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

class EffectParameters : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        effect = sprite_effect();
        xna::set_shader_resolver([this](const String& path) {
            ++lookups;
            return path == String("shaders/sprite") ? effect : nullptr;
        });
        tex = texture();
    }
    // Queues one sprite so that a flush shows up as a draw.
    void queue() { xna::sprite_batch_draw(tex, Rectangle(0, 0, 4, 4)); }
    size_t draws() const { return driver->count("DrawIndexedPrimitives"); }

    Ptr<Effect> effect;
    Ptr<Texture2D> tex;
    int lookups = 0;
};

TEST_F(EffectParameters, FreshHandleIgnoresFalseAndHonoursTrue) {
    auto param = make<EffectParameter>(EffectSourceParameter{"Flag", EffectParameterType::Bool, 0, 0});
    EffectParameterRef_s ref(String("shaders/sprite"), String("Strength"));
    queue();
    ref.set_value(false);
    EXPECT_EQ(draws(), 0u);
    EXPECT_EQ(effect->Parameter("Strength")->write_count(), 0);
    ref.set_value(true);
    EXPECT_EQ(draws(), 1u);
    EXPECT_EQ(effect->Parameter("Strength")->GetValueSingle(), 1.0f);
    EXPECT_TRUE(xna::get_shouldPassApply());
}

TEST_F(EffectParameters, FloatSetTwiceFlushesAndWritesOnce) {
    EffectParameterRef_s ref(String("shaders/sprite"), String("Strength"));
    queue();
    ref.set_value(0.5f);
    queue();
    ref.set_value(0.5f);
    EXPECT_EQ(draws(), 1u);
    EXPECT_EQ(effect->Parameter("Strength")->write_count(), 1);
    EXPECT_EQ(effect->Parameter("Strength")->GetValueSingle(), 0.5f);
    EXPECT_EQ(xna::get_batchCount(), 1);
}

TEST_F(EffectParameters, NaNIsNeverARepeat) {
    EffectParameterRef_s ref(String("shaders/sprite"), String("Strength"));
    ref.set_value(std::nanf(""));
    ref.set_value(std::nanf(""));
    EXPECT_EQ(effect->Parameter("Strength")->write_count(), 2);
}

TEST_F(EffectParameters, MissingParameterFlushesOnceAndNeverFails) {
    EffectParameterRef_s ref(String("shaders/sprite"), String("NoSuchParameter"));
    queue();
    EXPECT_NO_THROW(ref.set_value(2.0f));
    EXPECT_EQ(draws(), 1u);
    EXPECT_EQ(ref.get_RawEffectParameter(), nullptr);
    queue();
    ref.set_value(2.0f);
    EXPECT_EQ(draws(), 1u);
}

TEST_F(EffectParameters, MatrixAndVectorsCompareEveryComponent) {
    EffectParameterRef_s ref(String("shaders/sprite"), String("MatrixTransform"));
    Matrix m = Matrix::Identity();
    ref.set_value(m);
    ref.set_value(m);
    EXPECT_EQ(effect->Parameter("MatrixTransform")->write_count(), 1);
    m.M43 = 2;
    ref.set_value(m);
    EXPECT_EQ(effect->Parameter("MatrixTransform")->write_count(), 2);
    EXPECT_EQ(effect->Parameter("MatrixTransform")->GetValueMatrix(), m);
}

TEST_F(EffectParameters, ArraysAreWrittenEveryTime) {
    EffectParameterRef_s ref(String("shaders/sprite"), String("Strength"));
    queue();
    ref.set_value(std::vector<float>{3.0f});
    queue();
    ref.set_value(std::vector<float>{3.0f});
    EXPECT_EQ(draws(), 2u);
    EXPECT_EQ(effect->Parameter("Strength")->write_count(), 2);
}

TEST(EffectParameterValues, ArrayWritesKeepWithinTheParameterAndAcceptEmptyArrays) {
    EffectSourceParameter source;
    source.name = "Points";
    source.type = EffectParameterType::Vector3;
    source.elements = 2;
    EffectParameter p(source);
    const std::vector<Vector3> none;
    p.SetValue(none.data(), 0);
    const Vector3 three[3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    p.SetValue(three, 3);
    EXPECT_THAT(p.values(), ::testing::ElementsAre(1, 2, 3, 4, 5, 6)) << "the third value does not fit";
    p.SetValue(three + 2, -1);
    EXPECT_THAT(p.values(), ::testing::ElementsAre(1, 2, 3, 4, 5, 6)) << "a negative count writes nothing";
    EXPECT_EQ(p.write_count(), 3);
}

TEST_F(EffectParameters, ReloadedShaderIsFoundAgainAndGetsNewValues) {
    EffectParameterRef_s ref(String("shaders/sprite"), String("Strength"));
    ref.set_value(0.25f);
    EXPECT_EQ(lookups, 1);
    effect->Dispose();
    effect = sprite_effect();
    ref.set_value(0.75f);
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(effect->Parameter("Strength")->GetValueSingle(), 0.75f);
    // The same value again after another reload still reaches the new shader.
    effect->Dispose();
    effect = sprite_effect();
    ref.set_value(0.75f);
    EXPECT_EQ(effect->Parameter("Strength")->GetValueSingle(), 0.75f);
    EXPECT_EQ(effect->Parameter("Strength")->write_count(), 1);
}

TEST_F(EffectParameters, UnknownShaderPathFailsAtFirstAccess) {
    EffectParameterRef_s ref(String("shaders/none"), String("Strength"));
    EXPECT_THROW(ref.set_value(1.0f), InvalidOperationException);
}

TEST(EffectSource, ParsesTechniquesParametersAndSamplerUnits) {
    auto src = parse_effect_source("shaders/sprite", read_text(test_data_path("shaders/sprite.glsl")));
    ASSERT_EQ(src.techniques.size(), 3u);
    EXPECT_EQ(src.techniques[1].name, "Replace");
    // A technique without its own vertex stage reuses the last one.
    EXPECT_EQ(src.techniques[1].vertex, src.techniques[0].vertex);
    EXPECT_EQ(src.techniques[0].vertex.rfind("#version 330 core\n", 0), 0u);
    std::vector<std::string> names;
    for (auto& p : src.parameters) names.push_back(p.name);
    EXPECT_THAT(names, ::testing::ElementsAre("MatrixTransform", "Strength", "Texture", "SecondTexture"));
    EXPECT_EQ(src.parameters[0].type, EffectParameterType::Matrix);
    EXPECT_EQ(src.parameters[3].samplerUnit, 1);
}

TEST(EffectSource, MalformedTextsRaiseFormatErrors) {
    const char* bad[] = {
        "",                                                      // no technique
        "@technique A\n@vertex\nvoid main(){}\n",                // no fragment stage
        "@technique A\n@fragment\nvoid main(){}\n",              // no vertex stage anywhere
        "@bogus\n",                                              // unknown directive
        "@technique A\n@vertex\nuniform dmat3 X;\n@fragment\n",  // unsupported type
        "@technique A\n@vertex\nuniform float X[0];\n@fragment\n",
        "@vertex\n",        // stage outside a technique
        "void main(){}\n",  // text outside a section
    };
    for (const char* text : bad) EXPECT_THROW(parse_effect_source("s", text), FormatException) << text;
}

}  // namespace
}  // namespace fwtest
