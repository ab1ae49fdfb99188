#pragma once
// Every enumeration that records carry, with its model key: the one list from which the keyed
// dispatch and the checks over all enumerations are driven.
#include <cstdint>
#include <span>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

struct RegisteredEnum {
    int32_t key;  // model key of the enumeration
    const CommonLib::EnumInfo* info;
};

// All registered enumerations, in model key order.
std::span<const RegisteredEnum> get_registered_enums();

// The enumeration registered under a model key, or null.
const CommonLib::EnumInfo* find_enum_by_key(int32_t key);

}  // namespace StoneFinchGames::TheGame
