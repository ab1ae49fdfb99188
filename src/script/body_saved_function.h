#pragma once
// BodySavedFunction_s: a script function kept on a body (or offered by a spawner) to run when a player
// interacts with it, with the text shown for it and whether it may run more than once.
#include <cstdint>

#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

class FunctionData;

struct BodySavedFunction_s {
    CommonLib::Ptr<FunctionData> function;
    CommonLib::String displayText;
    bool repeatable = false;

    // The text shown, "" when none.
    CommonLib::String DisplayText() const {
        return displayText.IsNull() ? CommonLib::String("") : displayText;
    }
    bool HasValue() const { return static_cast<bool>(function); }
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// {1: function (when set), 2: displayText (when set), 3: repeatable}
template <>
struct RecordTraits<TheGame::BodySavedFunction_s> : RecordDefaults {
    using T = TheGame::BodySavedFunction_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BodySavedFunction_s";
    static constexpr auto members =
        std::make_tuple(field(1, "function", &T::function), field(2, "displayText", &T::displayText),
                        field(3, "repeatable", &T::repeatable));
};

}  // namespace StoneFinchGames::CommonLib
