#pragma once
// The member tables of the core value types: their stored forms in records. Include this header
// wherever records holding these types are written or read.
#include <tuple>

#include "core/array.h"
#include "core/color.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/fix_box.h"
#include "core/fix_vec.h"
#include "core/float_box.h"
#include "core/immutable_array.h"
#include "core/int_vec.h"
#include "core/random_generator.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/vec.h"
#include "core/zone.h"

namespace StoneFinchGames::CommonLib {

#define KELVARN_VALUE_TABLE(Type, ...)                                               \
    template <>                                                                      \
    struct RecordTraits<Type> : RecordDefaults {                                     \
        static constexpr bool is_value_type = true;                                  \
        static constexpr const char* full_name = "StoneFinchGames.CommonLib." #Type; \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                \
    };

// {1: raw}
KELVARN_VALUE_TABLE(Fix, field(1, "raw", &Fix::raw))
KELVARN_VALUE_TABLE(FixVec2, field(1, "x", &FixVec2::x), field(2, "y", &FixVec2::y))
KELVARN_VALUE_TABLE(FixVec3, field(1, "x", &FixVec3::x), field(2, "y", &FixVec3::y),
                    field(3, "z", &FixVec3::z))
KELVARN_VALUE_TABLE(FixBoundingBox3d_s, field(1, "min", &FixBoundingBox3d_s::min),
                    field(2, "max", &FixBoundingBox3d_s::max))
// The triangle cache is never stored.
KELVARN_VALUE_TABLE(Zone_s, field(1, "pointArray", &Zone_s::pointArray))
KELVARN_VALUE_TABLE(Vec2, field(1, "x", &Vec2::x), field(2, "y", &Vec2::y))
KELVARN_VALUE_TABLE(Vec3, field(1, "x", &Vec3::x), field(2, "y", &Vec3::y), field(3, "z", &Vec3::z))
KELVARN_VALUE_TABLE(Vec4, field(1, "x", &Vec4::x), field(2, "y", &Vec4::y), field(3, "z", &Vec4::z),
                    field(4, "w", &Vec4::w))
KELVARN_VALUE_TABLE(BoundingBox2d_s, field(1, "min", &BoundingBox2d_s::min),
                    field(2, "max", &BoundingBox2d_s::max))
KELVARN_VALUE_TABLE(Rect_s, field(1, "x", &Rect_s::x), field(2, "y", &Rect_s::y),
                    field(3, "width", &Rect_s::width), field(4, "height", &Rect_s::height))
KELVARN_VALUE_TABLE(IntVec2, field(1, "x", &IntVec2::x), field(2, "y", &IntVec2::y))
KELVARN_VALUE_TABLE(IntVec3, field(1, "x", &IntVec3::x), field(2, "y", &IntVec3::y),
                    field(3, "z", &IntVec3::z))
KELVARN_VALUE_TABLE(IntRect_s, field(1, "x", &IntRect_s::x), field(2, "y", &IntRect_s::y),
                    field(3, "width", &IntRect_s::width), field(4, "height", &IntRect_s::height))
// Channels are unsigned varints; a value above 255 is an overflow error.
KELVARN_VALUE_TABLE(Color_s, field(1, "r", &Color_s::r), field(2, "g", &Color_s::g),
                    field(3, "b", &Color_s::b), field(4, "a", &Color_s::a))
// {1: value} when present.
KELVARN_VALUE_TABLE(DataEnum_s, field(1, "value", &DataEnum_s::value))
KELVARN_VALUE_TABLE(FixModifier_s, field(1, "modification", &FixModifier_s::modification),
                    field(2, "value", &FixModifier_s::value))

#undef KELVARN_VALUE_TABLE

// {1: inext, 2: inextp, 3: seedArray, one field per element}; a class record.
template <>
struct RecordTraits<RandomGenerator> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.RandomGenerator";
    static constexpr int32_t copy_index = 44;
    static constexpr auto members = std::make_tuple(field(1, "inext", &RandomGenerator::inext),
                                                    field(2, "inextp", &RandomGenerator::inextp),
                                                    field(3, "seedArray", &RandomGenerator::seedArray));
};

// The elements as member 1, repeated, read and written without a copy.
template <class T>
struct RecordTraits<ImmutableArray_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.ImmutableArray_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr auto members = std::make_tuple(
        property(1, "ZZOnlyForSerializationItems", &ImmutableArray_s<T>::ZZOnlyForSerializationItems,
                 &ImmutableArray_s<T>::set_ZZOnlyForSerializationItems));
};

// {1: key, 2: value}
template <class K, class V>
struct RecordTraits<KeyValue_s<K, V>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.KeyValue_s`2";
    using type_arguments = std::tuple<record_type_argument_t<K>, record_type_argument_t<V>>;
    static constexpr auto members =
        std::make_tuple(field(1, "key", &KeyValue_s<K, V>::key), field(2, "value", &KeyValue_s<K, V>::value));
};

// A DicoList read on its own declares no field: every field is skipped. Its pairs travel as the
// repeated member of the record that holds the list (RepeatedTraits below).
template <class K, class V>
struct RecordTraits<DicoList<K, V>> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.DicoList`2";
    using type_arguments = std::tuple<record_type_argument_t<K>, record_type_argument_t<V>>;
    static constexpr std::tuple<> members{};
};

// A DicoList member: one {1: key, 2: value} field per pair in list order; each run read back into a new
// list through Add, which appends and empties the key index.
template <class K, class V>
struct RepeatedTraits<Ptr<DicoList<K, V>>> {
    using element_type = KeyValue_s<K, V>;
    static constexpr bool skips_null_elements = false;
    static bool is_null(const Ptr<DicoList<K, V>>& c) { return !c; }
    template <class F>
    static void for_each(const Ptr<DicoList<K, V>>& c, F&& f) {
        for (const auto& p : c->_list) f(p);
    }
    static Ptr<DicoList<K, V>> from_vector(std::vector<element_type>&& v) {
        auto d = make<DicoList<K, V>>();
        for (auto& p : v) d->Add(p);
        return d;
    }
};

}  // namespace StoneFinchGames::CommonLib
