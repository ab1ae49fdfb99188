#pragma once
// The video description records of the packed data file: a video's name, duration and subtitle cues.
#include <cstdint>

#include "core/array.h"
#include "core/enum_info.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

class VideoSubTitle {
public:
    enum class RegionEnum : int32_t { center = 0, left = 1, right = 2, scrolling = 3 };
    virtual ~VideoSubTitle() = default;
    int32_t start = 0;
    int32_t end = 0;
    String stringId;
    RegionEnum region = RegionEnum::center;
};

class VideoData {
public:
    virtual ~VideoData() = default;
    String videoName;
    int32_t duration = 0;
    List<Ptr<VideoSubTitle>> subList = List<Ptr<VideoSubTitle>>::New();
};

template <>
struct EnumTraits<VideoSubTitle::RegionEnum> {
    static constexpr EnumMember members[] = {{"center", 0}, {"left", 1}, {"right", 2}, {"scrolling", 3}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.VideoSubTitle+RegionEnum";
};
template <>
struct RecordTraits<VideoSubTitle> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.VideoSubTitle";
    static constexpr int32_t copy_index = 5;
    static constexpr auto members = std::make_tuple(
        field(1, "start", &VideoSubTitle::start), field(2, "end", &VideoSubTitle::end),
        field(3, "stringId", &VideoSubTitle::stringId), field(4, "region", &VideoSubTitle::region));
};
template <>
struct RecordTraits<VideoData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.VideoData";
    static constexpr int32_t copy_index = 4;
    static constexpr auto members =
        std::make_tuple(field(1, "videoName", &VideoData::videoName),
                        field(2, "duration", &VideoData::duration), field(3, "subList", &VideoData::subList));
};

}  // namespace StoneFinchGames::CommonLib
