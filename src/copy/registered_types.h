#pragma once
// The ordered list of the classes that the deep copy and deep equality registries hold. The list is data:
// a class joins the registries once its family binds it (copy_registry.h), at the place the list gives it.
#include <cstdint>
#include <span>

namespace StoneFinchGames::TheGame::generated {

inline constexpr int32_t kRegisteredTypeCount = 1001;

struct RegisteredTypeName {
    const char* name;        // without namespace, nested classes joined by "::": "CharacterData::Hit"
    const char* namespace_;  // "StoneFinchGames.TheGame" or "StoneFinchGames.CommonLib"
};

// All registered classes, index order (the order of registration).
std::span<const RegisteredTypeName> registered_type_names();

}  // namespace StoneFinchGames::TheGame::generated
