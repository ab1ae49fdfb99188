#pragma once
// InGameMenu: the abstract base of the in-game menus that a player's menu stack holds (pause, shop,
// inventory, fire camp, ...). Every menu is of a derived menu type.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class InGameMenu {
public:
    virtual ~InGameMenu() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// The menu types and the members shared by every menu join this table with the in-game menus.
template <>
struct RecordTraits<TheGame::InGameMenu> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.InGameMenu";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 56;
    static constexpr std::tuple<> members{};
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::InGameMenu)
