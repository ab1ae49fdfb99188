#pragma once
// DecorInstance: the runtime decor of a level. None of its state is part of a record: game dumps carry it
// as an empty message, read back as a freshly constructed decor, and any two decors compare equal.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class DecorInstance {
public:
    virtual ~DecorInstance() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::DecorInstance> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorInstance";
    static constexpr int32_t copy_index = 484;
    static constexpr std::tuple<> members{};
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorInstance)
