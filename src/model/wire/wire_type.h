#pragma once
#include <cstdint>

namespace StoneFinchGames::TheGame::wire {

// The Protocol Buffers wire types.
enum class WireType : int32_t {
    None = -1,
    Variant = 0,
    Fixed64 = 1,
    String = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

}  // namespace StoneFinchGames::TheGame::wire
