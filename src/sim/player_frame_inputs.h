#pragma once
// PlayerFrameInputs_s: one player's input of one frame in four bytes (the stick angle and three button
// bytes). The all-zero value means no input. Internal player states hold the previous and current inputs;
// replays and the input messages of online play carry lists of them.
#include <cstdint>
#include <tuple>

#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

struct PlayerFrameInputs_s {
    uint8_t encodedStickAngle = 0;
    uint8_t encodedButtons1 = 0;
    uint8_t encodedButtons2 = 0;
    uint8_t encodedButtons3 = 0;

    bool operator==(const PlayerFrameInputs_s& o) const {
        return encodedStickAngle == o.encodedStickAngle && encodedButtons1 == o.encodedButtons1 &&
               encodedButtons2 == o.encodedButtons2 && encodedButtons3 == o.encodedButtons3;
    }
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// {1..4: the bytes as unsigned varints}, always written; a read value above 255 is an overflow error.
template <>
struct RecordTraits<TheGame::PlayerFrameInputs_s> : RecordDefaults {
    using I = TheGame::PlayerFrameInputs_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerFrameInputs_s";
    static constexpr auto members = std::make_tuple(field(1, "encodedStickAngle", &I::encodedStickAngle),
                                                    field(2, "encodedButtons1", &I::encodedButtons1),
                                                    field(3, "encodedButtons2", &I::encodedButtons2),
                                                    field(4, "encodedButtons3", &I::encodedButtons3));
};
}  // namespace StoneFinchGames::CommonLib
