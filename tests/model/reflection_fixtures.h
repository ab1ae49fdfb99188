#pragma once
// Small records for the reflection walkers: a family with a base, a holder of lists, a value record and
// the record pair of the text dump's outline example.
#include <cstdint>
#include <tuple>

#include "core/array.h"
#include "core/enum_info.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame::reflection_fixtures {

using CommonLib::Array;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

enum class ToneEnum : int32_t { low = 0, mid = 5, high = 9 };

struct Spot_s {
    int32_t x = 0;
    int32_t y = 0;
};

class Item {
public:
    virtual ~Item() = default;
    int32_t v = 0;
    String label;
};
class BigItem : public Item {
public:
    int32_t size = 3;
    int32_t v = 100;  // hides the base's member of the same name
};

class Shelf {
public:
    int32_t id = 1;
    List<Ptr<Item>> items = List<Ptr<Item>>::New();
    Array<int32_t> numbers = Array<int32_t>::New(3);
    Spot_s spot;
    Ptr<Item> single;
    ToneEnum tone = ToneEnum::low;
    int32_t untagged = 0;  // not in the table
};

// The text dump's outline example: R {n, l, t, e} and E {v}.
class E {
public:
    int32_t v = 0;
};
class R {
public:
    int32_t n = 0;
    List<Ptr<E>> l = List<Ptr<E>>::New();
    String t;
    List<int32_t> e = List<int32_t>::New();
};

// Records without tagged members: written as their text form in dumps.
class Plain {
public:
    int32_t x = 0;
    String ToString() const { return String("plain text"); }
};
class Bare {
public:
    int32_t x = 0;
};

// A record of every value form a dump writes.
class Mixed {
public:
    float f = 0.5f;
    bool b = true;
    ToneEnum tone = ToneEnum::mid;
    String text = String("two\nlines");
    List<Array<int32_t>> nested = List<Array<int32_t>>::New();
    Ptr<Plain> plain = std::make_shared<Plain>();
    Ptr<Bare> bare = std::make_shared<Bare>();
    Spot_s spot;
};

}  // namespace StoneFinchGames::TheGame::reflection_fixtures

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::reflection_fixtures::ToneEnum> {
    static constexpr EnumMember members[] = {{"low", 0}, {"mid", 5}, {"high", 9}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ToneEnum";
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::Spot_s> : RecordDefaults {
    using T = TheGame::reflection_fixtures::Spot_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Spot_s";
    static constexpr auto members = std::make_tuple(field(1, "x", &T::x), field(2, "y", &T::y));
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::Item> : RecordDefaults {
    using T = TheGame::reflection_fixtures::Item;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Item";
    static constexpr auto subtypes = std::make_tuple(subtype<TheGame::reflection_fixtures::BigItem>(10));
    static constexpr auto members = std::make_tuple(field(1, "v", &T::v), field(2, "label", &T::label));
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::BigItem> : RecordDefaults {
    using T = TheGame::reflection_fixtures::BigItem;
    using base = TheGame::reflection_fixtures::Item;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Item+BigItem";
    static constexpr auto members = std::make_tuple(field(1, "size", &T::size), field(2, "v", &T::v));
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::Shelf> : RecordDefaults {
    using T = TheGame::reflection_fixtures::Shelf;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Shelf";
    static constexpr auto members = std::make_tuple(
        field(1, "id", &T::id), field(2, "items", &T::items), field(3, "numbers", &T::numbers),
        field(4, "spot", &T::spot), field(5, "single", &T::single), field(6, "tone", &T::tone));
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::E> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.E";
    static constexpr auto members = std::make_tuple(field(1, "v", &TheGame::reflection_fixtures::E::v));
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::R> : RecordDefaults {
    using T = TheGame::reflection_fixtures::R;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Outer+R";
    static constexpr auto members = std::make_tuple(field(1, "n", &T::n), field(2, "l", &T::l),
                                                    field(3, "t", &T::t), field(4, "e", &T::e));
};

template <>
struct RecordTraits<TheGame::reflection_fixtures::Plain> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Plain";
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::reflection_fixtures::Bare> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bare";
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::reflection_fixtures::Mixed> : RecordDefaults {
    using T = TheGame::reflection_fixtures::Mixed;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Mixed";
    static constexpr auto members =
        std::make_tuple(field(1, "f", &T::f), field(2, "b", &T::b), field(3, "tone", &T::tone),
                        field(4, "text", &T::text), field(5, "nested", &T::nested),
                        field(6, "plain", &T::plain), field(7, "bare", &T::bare), field(8, "spot", &T::spot));
};

}  // namespace StoneFinchGames::CommonLib
