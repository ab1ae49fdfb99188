#pragma once
// CodeBuff: the abstract base of the behaviours that code attaches to a body (a body's codeBuffList).
// Its record is exactly one subtype part: the base has no member of its own, and a message without a
// kind's tag cannot create a buff. The kinds are declared with the script functions that attach them.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class CodeBuff {
public:
    virtual ~CodeBuff() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::CodeBuff> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CodeBuff";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 64;
    static constexpr std::tuple<> members{};
    // The kinds, in the order the writer tests them.
    static constexpr std::tuple<> subtypes{};
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CodeBuff)
