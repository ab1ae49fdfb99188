#include "assets/video_data.h"

#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::CommonLib::VideoSubTitle::RegionEnum,
                       StoneFinchGames::CommonLib::VideoSubTitle, StoneFinchGames::CommonLib::VideoData)
