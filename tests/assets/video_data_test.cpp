#include <gtest/gtest.h>

#include "assets/video_data.h"
#include "model/binary_serialization.h"
#include "model/record_model.h"

using namespace StoneFinchGames::CommonLib;
using StoneFinchGames::TheGame::Object;
namespace reflection = StoneFinchGames::TheGame::reflection;

namespace {

TEST(VideoDataRecord, RoundTripsThroughTheModelWithItsCues) {
    auto video = make<VideoData>();
    video->videoName = "intro";
    video->duration = 5000;
    for (int i = 0; i < 2; ++i) {
        auto cue = make<VideoSubTitle>();
        cue->start = i * 1000;
        cue->end = i * 1000 + 900;
        cue->stringId = String("INTRO_" + std::to_string(i));
        cue->region = i ? VideoSubTitle::RegionEnum::scrolling : VideoSubTitle::RegionEnum::left;
        video->subList.Add(cue);
    }
    const Array<uint8_t> bytes = reflection::bin_serialize_to_memory(Object::box(video));
    auto back = reflection::bin_deserialize(bytes, StoneFinchGames::TheGame::type_info_of<VideoData>())
                    .as<VideoData>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->videoName, String("intro"));
    EXPECT_EQ(back->duration, 5000);
    ASSERT_EQ(back->subList.Count(), 2);
    EXPECT_EQ(back->subList[1]->stringId, String("INTRO_1"));
    EXPECT_EQ(back->subList[1]->region, VideoSubTitle::RegionEnum::scrolling);
    EXPECT_EQ(back->subList[0]->end, 900);
}

TEST(VideoDataRecord, ANewVideoHasAnEmptyCueListAndAnUndeclaredRegionFailsBothWays) {
    EXPECT_EQ(VideoData().subList.Count(), 0);
    auto cue = make<VideoSubTitle>();
    cue->region = static_cast<VideoSubTitle::RegionEnum>(9);
    EXPECT_THROW(reflection::bin_serialize_to_memory(Object::box(cue)), Exception);
    // start 0, end 0, region 9
    const Array<uint8_t> bad{0x08, 0x00, 0x10, 0x00, 0x20, 0x09};
    EXPECT_THROW(reflection::bin_deserialize(bad, StoneFinchGames::TheGame::type_info_of<VideoSubTitle>()),
                 Exception);
}

}  // namespace

#include "asset_test_support.h"

namespace {

class VideoDataFileTest : public StoneFinchGames::CommonLib::asset_tests::AssetCacheTest {};

TEST_F(VideoDataFileTest, AVideoRecordLoadsByItsDataFileName) {
    auto video = make<VideoData>();
    video->videoName = "outro";
    data_file::DataFileWriter w;
    w.add("videos/outro", Object::box(video));
    write_data(w);
    asset_cache::init();
    EXPECT_EQ(asset_cache::get<VideoData>("videos/outro")->videoName, String("outro"));
}

}  // namespace
