#pragma once
// The player's save (`SaveGame`), reduced to what start-up and the save file need: a version and the
// progress counters kept so far. Its binary form is "KSAV", an int32 version, an int64 play time in frames
// and an int32 count followed by that many int32 unlocked item ids, all little-endian.
//
// Reading is tolerant: a file cut short or damaged yields what was read before the fault, together with the
// reason, so that the caller can keep playing from it without writing it back.
#include <cstdint>
#include <vector>

#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Ptr;
using CommonLib::String;

class SaveGame {
public:
    static constexpr int32_t currentVersion = 1;

    int32_t version = currentVersion;
    int64_t playTimeFrames = 0;
    std::vector<int32_t> unlockedItemIds;

    std::vector<uint8_t> to_bytes() const;

    struct ReadResult {
        bool complete = true;
        String error;  // why the read stopped early; absent when complete
    };
    // Reads into this object; fields after a fault keep their previous values.
    ReadResult read_bytes(const std::vector<uint8_t>& bytes);
};

namespace main {
// The save of the current player (created by static_init).
Ptr<SaveGame>& saveGame();
}  // namespace main

}  // namespace StoneFinchGames::TheGame
