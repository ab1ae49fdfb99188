#pragma once
// A small family whose engines are instantiated once, in engine_family.cpp: units that use it see only
// this header and the engine declarations.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame::engine_family {

class Item {
public:
    virtual ~Item() = default;
    int32_t weight = 1;
    CommonLib::String label;
    CommonLib::List<CommonLib::Ptr<Item>> contents;
};

class Crate {
public:
    virtual ~Crate() = default;
    CommonLib::Ptr<Item> top;
    uint32_t serial = 7;
};

}  // namespace StoneFinchGames::TheGame::engine_family

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::engine_family::Item> : RecordDefaults {
    using Item = TheGame::engine_family::Item;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.EngineFamilyItem";
    static constexpr auto members = std::make_tuple(field(1, "weight", &Item::weight),
                                                    field(2, "label", &Item::label),
                                                    field(3, "contents", &Item::contents));
};
template <>
struct RecordTraits<TheGame::engine_family::Crate> : RecordDefaults {
    using Crate = TheGame::engine_family::Crate;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.EngineFamilyCrate";
    static constexpr auto members =
        std::make_tuple(field(2, "top", &Crate::top), field(1, "serial", &Crate::serial));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::engine_family::Item)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::engine_family::Crate)
