#include <gtest/gtest.h>

#include <fstream>

#include "asset_test_support.h"
#include "support/test_data.h"

using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;
using StoneFinchGames::PlatformStrict::SurfaceFormat;
using StoneFinchGames::TheGame::Object;

namespace {

class TextureTest : public AssetCacheTest {
protected:
    // One pack with the given textures, an empty data file, then init.
    void init_with(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& textures) {
        TexturePackWriter pack;
        for (const auto& [p, content] : textures) pack.add(String(p), content);
        pack.write(path("texture_table"), path("textures"));
        data_file::DataFileWriter w;
        write_data(w);
        asset_cache::init();
    }
};

TEST_F(TextureTest, ContainerRoundTripsColourAndAlphaAndRejectsDamage) {
    const std::vector<uint8_t> rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto colour = texture_container::encode(SurfaceFormat::Color, 2, 1, rgba);
    const auto h = texture_container::read_header("t", colour);
    EXPECT_EQ(h.width, 2);
    EXPECT_EQ(h.height, 1);
    EXPECT_EQ(h.format, SurfaceFormat::Color);
    auto tex = texture_container::load(*device, "t", colour);
    EXPECT_EQ(tex->GetData(), rgba);

    const auto alpha = texture_container::encode(SurfaceFormat::Alpha8, 3, 1, std::vector<uint8_t>{9, 8, 7});
    EXPECT_EQ(texture_container::read_header("a", alpha).format, SurfaceFormat::Alpha8);

    EXPECT_THROW(texture_container::encode(SurfaceFormat::Color, 2, 2, rgba), ArgumentException);
    auto cut = colour;
    cut.pop_back();
    EXPECT_THROW(texture_container::read_header("t", cut), FormatException);
    auto magic = colour;
    magic[0] = 'X';
    EXPECT_THROW(texture_container::read_header("t", magic), FormatException);
    auto huge = colour;
    huge[9] = 0x7F;  // width far beyond the limit
    EXPECT_THROW(texture_container::read_header("t", huge), FormatException);
}

TEST_F(TextureTest, ADirectLoadInflatesFromThePackAndCountsFourBytesPerPixel) {
    init_with({{"tex/big", solid_texture(256, 128, 7)}});
    const uint32_t v0 = asset_cache::get_assetByIdVersion();
    auto proxy = asset_cache::get<TextureProxy>("tex/big");
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->get_Width(), 256);
    EXPECT_EQ(proxy->get_Height(), 128);
    EXPECT_EQ(proxy->get_Bounds().width, 256);
    EXPECT_EQ(asset_cache::get_TotalTextureMemory(), 131072);
    EXPECT_EQ(proxy->get_RamBytes(), 131072);
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), v0 + 1);
    EXPECT_EQ(asset_cache::get<TextureProxy>("tex/big"), proxy) << "loaded once";
    EXPECT_EQ(driver->count("CreateTexture"), 1u);
    EXPECT_EQ(asset_cache::get_loading_state(AssetId_s("tex/big", type_info_of<TextureProxy>()))->get(),
              AssetLoadingStateEnum::loaded);

    asset_cache::unload("tex/big", type_info_of<TextureProxy>());
    EXPECT_EQ(asset_cache::get_TotalTextureMemory(), 0);
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), v0 + 2);
    EXPECT_TRUE(proxy->IsDisposed());
    EXPECT_EQ(message_of([&] { proxy->get_XnaTexture(); }), "Trying to access a disposed TextureProxy.");
    asset_cache::unload("tex/big", type_info_of<TextureProxy>());  // not loaded: nothing
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), v0 + 2);
}

TEST_F(TextureTest, RamEstimatesFollowTheFormat) {
    EXPECT_EQ(texture_ram_bytes(TextureRamFormat::Dxt1, 256, 128), 16384);
    EXPECT_EQ(texture_ram_bytes(TextureRamFormat::Dxt3, 256, 128), 32768);
    EXPECT_EQ(texture_ram_bytes(TextureRamFormat::Dxt5, 256, 128), 32768);
    EXPECT_EQ(texture_ram_bytes(TextureRamFormat::Alpha8, 256, 128), 32768);
    EXPECT_EQ(texture_ram_bytes(TextureRamFormat::Color, 256, 128), 131072);
}

TEST_F(TextureTest, EmptyProxiesFailOnUseAndDisposeTwiceTripsTheAssert) {
    TextureProxy empty;
    EXPECT_EQ(message_of([&] { empty.get_XnaTexture(); }), "Trying to access an uninitialized TextureProxy.");
    EXPECT_EQ(message_of([&] { empty.Dispose(); }),
              "Assert failed: Trying to Dispose a TextureProxy with a null texture.");
}

TEST_F(TextureTest, MissingTexturesAndShadersNameWhatIsMissing) {
    init_with({});
    EXPECT_EQ(message_of([] { asset_cache::get<TextureProxy>("tex/none"); }),
              "Could not find texture tex/none in any textures bigfile.");
    EXPECT_EQ(message_of([] { asset_cache::get<ShaderProxy>("shaders/none"); }),
              "Asset Stream not found shaders/none of type ShaderProxy");
    // A failed load leaves the asset loadable again rather than stuck "loading".
    EXPECT_EQ(asset_cache::get_loading_state(AssetId_s("tex/none", type_info_of<TextureProxy>()))->get(),
              AssetLoadingStateEnum::none);
}

TEST_F(TextureTest, DamagedStoredBytesFailTheDirectLoadNamingTheTexture) {
    init_with({{"tex/damaged", solid_texture(4, 4, 9)}});
    // Same size, but no longer a deflate stream (0xFF starts a block of the reserved type).
    const auto size = fs::file_size(root_ / "textures");
    asset_cache::reset_for_tests();
    data_file::write_file_bytes(path("textures"), std::vector<uint8_t>(size, 0xFF));
    asset_cache::set_data_folder(String(root_.string()));
    asset_cache::init();
    const std::string m = message_of([] { asset_cache::get<TextureProxy>("tex/damaged"); });
    EXPECT_EQ(m.rfind("The stored bytes of the texture tex/damaged cannot be inflated: ", 0), 0u) << m;
    EXPECT_EQ(asset_cache::get_loading_state(AssetId_s("tex/damaged", type_info_of<TextureProxy>()))->get(),
              AssetLoadingStateEnum::none);
}

TEST_F(TextureTest, ShadersLoadFromTheirProgramFileBesideTheDataFile) {
    init_with({});
    fs::create_directories(root_ / "shaders");
    fs::copy_file(kelvarn_test::test_data_root() / "shaders" / "sprite.glsl", root_ / "shaders" / "sprite.glsl");
    auto shader = asset_cache::get<ShaderProxy>("shaders/sprite");
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(shader->get_Effect(), nullptr);
    EXPECT_FALSE(shader->get_Techniques().empty());
    asset_cache::unload("shaders/sprite", type_info_of<ShaderProxy>());
    EXPECT_EQ(shader->get_Effect(), nullptr);
    // A disposed proxy and one read from a record hold no shader: using them is an error, not a crash.
    const auto fromRecord = make<ShaderProxy>();
    for (ShaderProxy* empty : {shader.get(), fromRecord.get()}) {
        EXPECT_EQ(message_of([&] { empty->get_Techniques(); }),
                  "Trying to use a ShaderProxy that holds no shader.");
        EXPECT_THROW(empty->set_CurrentTechnique(0), InvalidOperationException);
    }
}

TEST_F(TextureTest, PacksAreSearchedInOrderAndAnIndexNamingAPathTwiceFails) {
    TexturePackWriter first, second;
    first.add("tex/shared", solid_texture(2, 2, 1));
    second.add("tex/shared", solid_texture(4, 4, 2));
    second.add("tex/only2", solid_texture(8, 8, 3));
    first.write(path("t0"), path("d0"));
    second.write(path("t1"), path("d1"));
    asset_cache::set_texture_pack_names({"t0", "t1"}, {"d0", "d1"});
    data_file::DataFileWriter w;
    write_data(w);
    asset_cache::init();
    EXPECT_EQ(asset_cache::get<TextureProxy>("tex/shared")->get_Width(), 2);
    EXPECT_EQ(asset_cache::get<TextureProxy>("tex/only2")->get_Width(), 8);
    EXPECT_EQ(asset_cache::texture_path_compare("tex/only2", "tex/shared"), 1);
    EXPECT_EQ(asset_cache::texture_path_compare("tex/shared", "tex/shared"), 0);

    std::vector<uint8_t> index;
    for (int i = 0; i < 2; ++i) {
        data_file::write_text(index, "tex/twice");
        data_file::write_int64(index, 0);
        data_file::write_int32(index, 0);
    }
    data_file::write_file_bytes(path("t0"), index);
    asset_cache::reset_for_tests();
    asset_cache::set_data_folder(String(root_.string()));
    asset_cache::set_texture_pack_names({"t0"}, {"d0"});
    EXPECT_NE(message_of([] { asset_cache::init(); }).find("tex/twice"), std::string::npos);
}

TEST_F(TextureTest, AnIndexEntryBeyondTheEndOfItsDataFileFailsOpeningAndNamesTheTexture) {
    TexturePackWriter pack;
    pack.add("tex/fine", solid_texture(2, 2, 1));
    pack.write(path("texture_table"), path("textures"));
    const auto dataSize = static_cast<int64_t>(fs::file_size(root_ / "textures"));
    data_file::DataFileWriter w;
    write_data(w);
    struct Case {
        const char* name;
        int64_t position;
        int32_t length;
    };
    // A length past the end (a damaged figure would otherwise size a 2 GB buffer), a position past the
    // end, and one so large that adding the length would overflow.
    for (const Case& c : {Case{"length", 0, 0x7FFFFFFF}, Case{"position", dataSize + 1, 0},
                          Case{"huge position", INT64_MAX, 1}}) {
        std::vector<uint8_t> index;
        data_file::write_text(index, "tex/fine");
        data_file::write_int64(index, 0);
        data_file::write_int32(index, static_cast<int32_t>(dataSize));
        data_file::write_text(index, "tex/broken");
        data_file::write_int64(index, c.position);
        data_file::write_int32(index, c.length);
        data_file::write_file_bytes(path("texture_table"), index);
        asset_cache::reset_for_tests();
        asset_cache::set_data_folder(String(root_.string()));
        const std::string m = message_of([] { asset_cache::init(); });
        EXPECT_NE(m.find("The entry of tex/broken in the texture index " + path("texture_table").str() +
                         " lies beyond the end of " + path("textures").str()),
                  std::string::npos)
            << c.name << ": " << m;
    }
}

TEST_F(TextureTest, AMissingTextureDataFileIsRetriedABoundedNumberOfTimesThenFailsClearly) {
    TexturePackWriter().write(path("texture_table"), path("textures"));
    fs::remove(root_ / "textures");
    data_file::DataFileWriter w;
    write_data(w);
    fs::remove(root_ / "textures");
    asset_cache::set_texture_data_open_attempts(3);
    StreamingSettings fast;
    fast.pollMilliseconds = 1;
    asset_cache::set_streaming_settings(fast);
    const std::string m = message_of([] { asset_cache::init(); });
    EXPECT_NE(m.find("Could not open the texture data file " + path("textures").str() + " after 3 attempts"),
              std::string::npos)
        << m;
    int errors = 0;
    for (const String& line : utils::get_log_lines())
        if (line.str().rfind("[IO] Error opening " + path("textures").str() + ":\n", 0) == 0) ++errors;
    EXPECT_EQ(errors, 3);
}

TEST_F(TextureTest, MemoryFiguresAndTheirReport) {
    EXPECT_EQ(asset_cache::format_memory(999999), String("0 MB"));
    EXPECT_EQ(asset_cache::format_memory(1234567890), String("1,234 MB"));
    EXPECT_EQ(asset_cache::format_memory(-2500000000), String("-2,500 MB"));
    init_with({{"tex/a", solid_texture(1000, 1000, 1)}});
    asset_cache::get<TextureProxy>("tex/a");
    asset_cache::Hooks hooks;
    hooks.sound_engine_total_memory = [] { return int64_t(3000000); };
    asset_cache::set_hooks(hooks);
    const std::string trace = asset_cache::get_memory_trace().str();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = trace.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(trace.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 7u) << trace;
    EXPECT_EQ(start, trace.size()) << "every line ends with a line feed";
    const char* labels[] = {"Total: ",
                            "Texture Loading Streams: ",
                            "Managed (no texture streams): ",
                            "Textures: ",
                            "Wwise: ",
                            "Untracked: ",
                            "Untracked+Managed (no texture streams): "};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
    EXPECT_EQ(lines[0], "Total: 0 MB");
    EXPECT_EQ(lines[1], "Texture Loading Streams: 0 MB");
    EXPECT_EQ(lines[3], "Textures: 4 MB");
    EXPECT_EQ(lines[4], "Wwise: 3 MB");
    EXPECT_EQ(asset_cache::get_TextureLoadingUsedMo(), 0);
}

TEST_F(TextureTest, LoadedTextureListIsSortedIgnoringCaseFirst) {
    init_with({{"tex/b", solid_texture(1, 1, 1)},
               {"tex/A", solid_texture(1, 1, 1)},
               {"tex/a", solid_texture(1, 1, 1)}});
    for (const char* p : {"tex/b", "tex/A", "tex/a"}) asset_cache::get<TextureProxy>(p);
    std::vector<std::string> paths;
    for (const TextureAsset& row : asset_cache::get_loaded_texture_list()) paths.push_back(row.path.str());
    EXPECT_EQ(paths, (std::vector<std::string>{"tex/a", "tex/A", "tex/b"}));
}

}  // namespace
