#pragma once
// Every enumeration that records carry, with its model key: the one list from which the keyed
// dispatch and the checks over all enumerations are driven. The model keeps the list; the folders fill it.
#include <cstdint>
#include <span>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

struct TypeInfo;

struct RegisteredEnum {
    int32_t key;  // model key of the enumeration
    const CommonLib::EnumInfo* info;
    const TypeInfo* type;  // the model's type entry (writer and reader of the enumeration on its own)
};

// All registered enumerations, in model key order. Each folder registers the enumerations it declares
// from a .cpp of its own (KELVARN_REGISTER_ENUMS, model/enum_registration.h), which also enters them in
// the model's type registry, while the program starts; a program sees the enumerations of the libraries
// it links.
std::span<const RegisteredEnum> get_registered_enums();

// The enumeration registered under a model key, or null.
const CommonLib::EnumInfo* find_enum_by_key(int32_t key);

}  // namespace StoneFinchGames::TheGame
