#pragma once
// LevelObjectRef_s<T>: names level objects of kind T by a path. The path is the whole record; the level
// objects it resolves to and whether it named none are kept beside it once resolved, and travel with
// nothing: a read replaces only the path, a copy keeps only the path (a null path stays null), and two
// references are equal when their paths are (a null path differs from an empty one).
#include <cstdint>
#include <tuple>

#include "core/array.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

template <class T>
struct LevelObjectRef_s {
    CommonLib::String path;
    CommonLib::Array<CommonLib::Ptr<T>> _array;  // the level objects the path resolved to
    bool _hasError = false;                      // the path named no level object

    LevelObjectRef_s() = default;
    explicit LevelObjectRef_s(CommonLib::String p) : path(std::move(p)) {}
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// {1: path, when not null}
template <class T>
struct RecordTraits<TheGame::LevelObjectRef_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObjectRef_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr auto members = std::make_tuple(field(1, "path", &TheGame::LevelObjectRef_s<T>::path));
};

}  // namespace StoneFinchGames::CommonLib
