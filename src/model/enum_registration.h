#pragma once
// Registration of enumerations under their model keys. Each folder registers the enumerations it
// declares from a .cpp of its own:
//
//     KELVARN_REGISTER_ENUMS(EnumKey<1203, AttackTypeEnum>, EnumKey<1212, CharacterStateEnum>)
//
// which enters them in the keyed list of enum_registry.h and in the model's type registry when the
// program starts. Every program links the project libraries whole, so such a file is never dropped.
#include <cstdint>

#include "core/enum_info.h"
#include "model/enum_registry.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame {

namespace detail {
// Enters one enumeration in the keyed list (kept sorted by key). A key or an enumeration registered
// twice is a build fault: the program stops with a message naming it.
void add_registered_enum(int32_t key, const CommonLib::EnumInfo* info, const TypeInfo* type);
}  // namespace detail

// One enumeration and its model key.
template <int32_t Key, class E>
struct EnumKey {
    static_assert(std::is_enum_v<E>);
    static void add() { detail::add_registered_enum(Key, &CommonLib::enum_info<E>(), type_info_of<E>()); }
};

namespace detail {
template <class... K>
void register_enums() {
    (K::add(), ...);
}
}  // namespace detail

}  // namespace StoneFinchGames::TheGame

#define KELVARN_REGISTER_ENUMS(...)                                                      \
    namespace {                                                                          \
    const bool KELVARN_REGISTER_TYPES_CAT(kelvarn_registered_enums_, __LINE__) = [] {    \
        ::StoneFinchGames::TheGame::detail::register_enums<__VA_ARGS__>();               \
        return true;                                                                     \
    }();                                                                                 \
    }
