#pragma once
// PostFxSetting: the post-effect settings (gamma, bloom, sharpening) of a decor and of the graphics
// configuration.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class PostFxSetting {
public:
    bool enableGamma = false;
    float gamma = 1.0f;
    bool enableBloom = false;
    float bloomAmount = 0.0f;     // 0 no bloom, 1 bloom, above 1 over-bright
    float bloomRadius = 1.0f;
    float bloomHighlight = 1.0f;  // exponent that keeps only the brightest parts of the base colour
    float sharpenAmount = 1.0f;
    float sharpenRadius = 1.0f;   // a fraction of the bloom radius
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::PostFxSetting> : RecordDefaults {
    using T = TheGame::PostFxSetting;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PostFxSetting";
    static constexpr int32_t copy_index = 252;
    static constexpr auto members = std::make_tuple(
        field(1, "enableGamma", &T::enableGamma), field(2, "gamma", &T::gamma),
        field(3, "enableBloom", &T::enableBloom), field(4, "bloomAmount", &T::bloomAmount),
        field(5, "bloomRadius", &T::bloomRadius), field(6, "bloomHighlight", &T::bloomHighlight),
        field(7, "sharpenAmount", &T::sharpenAmount), field(8, "sharpenRadius", &T::sharpenRadius));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PostFxSetting)
