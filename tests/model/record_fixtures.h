#pragma once
// Small record families used to prove the record machinery: a polymorphic family (abstract root,
// concrete intermediate with its own subtype, a leaf), a holder with every member form, a value record
// and enumerations. Two of them carry the names of model types so that the keyed operations reach them.
#include <cstdint>

#include "core/array.h"
#include "core/dictionary.h"
#include "core/enum_info.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame::fixtures {

using CommonLib::Array;
using CommonLib::Dictionary;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

enum class GapEnum : int32_t { zero = 0, thirteen = 13, fourteen = 14, minusOne = -1 };
enum class FlagEnum : int32_t { a = 1, b = 2 };

struct Point_s {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point_s&) const = default;
};

struct Narrow_s {
    uint8_t r = 0;
    uint16_t u = 0;
    int16_t s = 0;
};

// Abstract root with members of its own.
class Shape {
public:
    virtual ~Shape() = default;
    String name;
    int32_t id = 7;
    List<int32_t> values = List<int32_t>::New();
};
class Circle : public Shape {
public:
    int32_t radius = 1;
};
// Concrete intermediate with a subtype of its own.
class Poly : public Shape {
public:
    List<Point_s> points;
    GapEnum gap = GapEnum::zero;
};
class Star : public Poly {
public:
    int32_t spikes = 5;
};
// A second leaf of the root, sibling of Circle and Poly.
class Blob : public Shape {
public:
    float softness = 0.5f;
};

class Holder {
public:
    virtual ~Holder() = default;
    Ptr<Shape> shape;
    Ptr<Circle> circle;
    Array<Ptr<Shape>> shapes;
    List<String> words;
    Dictionary<String, int32_t> counts;
    GapEnum gap = GapEnum::zero;
    FlagEnum flags = FlagEnum::a;
    List<GapEnum> gaps;
    Point_s point;
    Narrow_s narrow;
    float f = 0;
    double d = 0;
    bool b = false;
    uint32_t u = 0;
    int64_t l = 0;
    Array<int32_t> numbers;
    String label;
    int32_t get_Twice() const { return twice_; }
    void set_Twice(int32_t v) { twice_ = v * 2; }
    int32_t twice_ = 0;
};

// Impersonates the script function family of the model (root key 775, subtypes keys 0, 5, 6).
class FunctionData {
public:
    virtual ~FunctionData() = default;
};
class FunctionData_and : public FunctionData {
public:
    List<Ptr<FunctionData>> children;
};
class FunctionData_or : public FunctionData {
public:
    int32_t weight = 3;
};
class FunctionData_count_ennemies : public FunctionData {
public:
    int32_t count = 0;
};

// A value record carrying the name of a model struct, for the keyed value read.
struct CoopConfig_s {
    int32_t x = 0;
    int32_t y = 0;
};

// A generic value record instance.
template <class T>
struct Box_s {
    T value{};
};

// A deep chain for the nesting bound.
class Chain {
public:
    virtual ~Chain() = default;
    Ptr<Chain> next;
    int32_t value = 0;
};

}  // namespace StoneFinchGames::TheGame::fixtures

namespace StoneFinchGames::CommonLib {
namespace fx = ::StoneFinchGames::TheGame::fixtures;

template <>
struct EnumTraits<fx::GapEnum> {
    static constexpr EnumMember members[] = {
        {"zero", 0}, {"thirteen", 13}, {"fourteen", 14}, {"minusOne", -1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+GapEnum";
};
template <>
struct EnumTraits<fx::FlagEnum> {
    static constexpr EnumMember members[] = {{"a", 1}, {"b", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+FlagEnum";
    static constexpr bool raw_flags = true;
};

template <>
struct RecordTraits<fx::Point_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Point_s";
    static constexpr auto members =
        std::make_tuple(field(1, "x", &fx::Point_s::x), field(2, "y", &fx::Point_s::y));
};
template <>
struct RecordTraits<fx::Narrow_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Narrow_s";
    static constexpr auto members = std::make_tuple(
        field(1, "r", &fx::Narrow_s::r), field(2, "u", &fx::Narrow_s::u), field(3, "s", &fx::Narrow_s::s));
};
template <>
struct RecordTraits<fx::Shape> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Shape";
    static constexpr bool is_abstract = true;
    static constexpr auto members =
        std::make_tuple(field(1, "name", &fx::Shape::name), field(4, "id", &fx::Shape::id),
                        field(6, "values", &fx::Shape::values));
    static constexpr auto subtypes =
        std::make_tuple(subtype<fx::Circle>(2), subtype<fx::Poly>(3), subtype<fx::Blob>(5));
};
template <>
struct RecordTraits<fx::Circle> : RecordDefaults {
    using base = fx::Shape;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Circle";
    static constexpr auto members = std::make_tuple(field(1, "radius", &fx::Circle::radius));
};
template <>
struct RecordTraits<fx::Poly> : RecordDefaults {
    using base = fx::Shape;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Poly";
    static constexpr auto members =
        std::make_tuple(field(2, "points", &fx::Poly::points), field(1, "gap", &fx::Poly::gap));
    static constexpr auto subtypes = std::make_tuple(subtype<fx::Star>(7));
};
template <>
struct RecordTraits<fx::Star> : RecordDefaults {
    using base = fx::Poly;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Star";
    static constexpr auto members = std::make_tuple(field(1, "spikes", &fx::Star::spikes));
};
template <>
struct RecordTraits<fx::Blob> : RecordDefaults {
    using base = fx::Shape;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Blob";
    static constexpr const char* display_name = "Soft blob";
    static constexpr auto members = std::make_tuple(field(1, "softness", &fx::Blob::softness));
};
template <>
struct RecordTraits<fx::Holder> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Holder";
    static constexpr auto members = std::make_tuple(
        property(30, "Twice", &fx::Holder::get_Twice, &fx::Holder::set_Twice, &fx::Holder::twice_),
        field(1, "shape", &fx::Holder::shape), field(2, "circle", &fx::Holder::circle),
        field(3, "shapes", &fx::Holder::shapes), field(4, "words", &fx::Holder::words),
        field(5, "counts", &fx::Holder::counts), field(6, "gap", &fx::Holder::gap),
        field(7, "flags", &fx::Holder::flags), field(8, "gaps", &fx::Holder::gaps),
        field(9, "point", &fx::Holder::point), field(10, "narrow", &fx::Holder::narrow),
        field(11, "f", &fx::Holder::f), field(12, "d", &fx::Holder::d), field(13, "b", &fx::Holder::b),
        field(14, "u", &fx::Holder::u), field(15, "l", &fx::Holder::l),
        field(16, "numbers", &fx::Holder::numbers), field(17, "label", &fx::Holder::label));
};
template <>
struct RecordTraits<fx::FunctionData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData";
    static constexpr bool is_abstract = true;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes =
        std::make_tuple(subtype<fx::FunctionData_count_ennemies>(1), subtype<fx::FunctionData_and>(6),
                        subtype<fx::FunctionData_or>(7));
};
template <>
struct RecordTraits<fx::FunctionData_and> : RecordDefaults {
    using base = fx::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+and";
    static constexpr auto members = std::make_tuple(field(1, "children", &fx::FunctionData_and::children));
};
template <>
struct RecordTraits<fx::FunctionData_or> : RecordDefaults {
    using base = fx::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+or";
    static constexpr auto members = std::make_tuple(field(1, "weight", &fx::FunctionData_or::weight));
};
template <>
struct RecordTraits<fx::FunctionData_count_ennemies> : RecordDefaults {
    using base = fx::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+count_ennemies";
    static constexpr auto members =
        std::make_tuple(field(1, "count", &fx::FunctionData_count_ennemies::count));
};
template <>
struct RecordTraits<fx::CoopConfig_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CoopConfig_s";
    static constexpr auto members =
        std::make_tuple(field(1, "x", &fx::CoopConfig_s::x), field(2, "y", &fx::CoopConfig_s::y));
};
template <class T>
struct RecordTraits<fx::Box_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Box_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr auto members = std::make_tuple(field(1, "value", &fx::Box_s<T>::value));
};
template <>
struct RecordTraits<fx::Chain> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+Chain";
    static constexpr auto members =
        std::make_tuple(field(1, "next", &fx::Chain::next), field(2, "value", &fx::Chain::value));
};

}  // namespace StoneFinchGames::CommonLib
