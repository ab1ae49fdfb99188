#pragma once
// A small family shaped like the game state, for the copy and equality rules: a level holding bodies
// (a concrete base with two registered subtypes and one unregistered), character states (an abstract base
// with two subtypes), value records with and without objects, an asset reference with a cache, and every
// container kind. The registered classes carry the names and indexes of the registered list.
#include <cstdint>

#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/dico_list.h"
#include "core/dictionary.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame::copy_fixtures {

using CommonLib::Array;
using CommonLib::DicoList;
using CommonLib::Dictionary;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

struct Point_s {
    int32_t x = 0;
    int32_t y = 0;
};

class CharacterState {
public:
    virtual ~CharacterState() = default;
    int32_t frame = 0;
};
class Jump : public CharacterState {
public:
    int32_t height = 0;
};
class StandWalk : public CharacterState {
public:
    float speed = 0;
};

// A value record that holds an object and an array: rebuilt on every copy.
struct SavedFunction_s {
    Ptr<CharacterState> function;
    String displayText;
    Array<int32_t> marks;
    bool repeatable = false;
};

class Body {
public:
    virtual ~Body() = default;
    int32_t uid = 0;
    String name;
    Point_s position;
    Array<int32_t> boxes;
};
class Character : public Body {
public:
    Ptr<CharacterState> state;
    int32_t life = 100;
};
class Destroyable : public Body {
public:
    int32_t hp = 3;
};
// A subtype that no family registered with the copy registry.
class LooseBody : public Body {
public:
    int32_t weight = 0;
};

class LevelState {
public:
    virtual ~LevelState() = default;
    int32_t frame = 0;
    String title;
    Ptr<Body> focus;
    List<Ptr<Body>> bodies = List<Ptr<Body>>::New();
    Array<Ptr<CharacterState>> states;
    Array<int32_t> grid;
    Dictionary<String, List<int32_t>> counters;
    Dictionary<String, Ptr<Body>> named;
    List<SavedFunction_s> saved;
    CommonLib::AssetRef_s<CharacterState> music;
    float gravity = 0;
    int32_t kept = 0;      // in the record, but not copied or compared
    int32_t _scratch = 0;  // outside the record

    int32_t get_Level() const { return level_; }
    void set_Level(int32_t v) { level_ = v; }
    int32_t level_ = 0;

    // An array exposed through a property; the setter counts its calls (outside the record).
    Array<int32_t> get_Marks() const { return marks_; }
    void set_Marks(Array<int32_t> v) {
        marks_ = v;
        ++marksSetterCalls;
    }
    Array<int32_t> marks_;
    int32_t marksSetterCalls = 0;
};

// Ordered dictionaries (their wire form belongs to the container family).
class Catalog {
public:
    virtual ~Catalog() = default;
    Ptr<DicoList<String, Ptr<Body>>> entries;
    Ptr<DicoList<String, int32_t>> counts;
};

// A chain for the cycle check.
class Link {
public:
    virtual ~Link() = default;
    Ptr<Link> next;
    int32_t value = 0;
};

// Registers the family's classes with the registries once per process (through load_generated_code).
void ensure_registries_loaded();

}  // namespace StoneFinchGames::TheGame::copy_fixtures

namespace StoneFinchGames::CommonLib {
namespace cf = ::StoneFinchGames::TheGame::copy_fixtures;

template <>
struct RecordTraits<cf::Point_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CopyFixtures+Point_s";
    static constexpr auto members =
        std::make_tuple(field(1, "x", &cf::Point_s::x), field(2, "y", &cf::Point_s::y));
};
template <>
struct RecordTraits<cf::SavedFunction_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CopyFixtures+SavedFunction_s";
    static constexpr auto members =
        std::make_tuple(field(1, "function", &cf::SavedFunction_s::function),
                        field(2, "displayText", &cf::SavedFunction_s::displayText),
                        field(3, "marks", &cf::SavedFunction_s::marks),
                        field(4, "repeatable", &cf::SavedFunction_s::repeatable));
};
template <>
struct RecordTraits<cf::CharacterState> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterState";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 66;
    static constexpr auto members = std::make_tuple(field(1, "frame", &cf::CharacterState::frame));
    static constexpr auto subtypes = std::make_tuple(subtype<cf::Jump>(10), subtype<cf::StandWalk>(11));
};
template <>
struct RecordTraits<cf::Jump> : RecordDefaults {
    using base = cf::CharacterState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Jump";
    static constexpr int32_t copy_index = 221;
    static constexpr auto members = std::make_tuple(field(1, "height", &cf::Jump::height));
};
template <>
struct RecordTraits<cf::StandWalk> : RecordDefaults {
    using base = cf::CharacterState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StandWalk";
    static constexpr int32_t copy_index = 225;
    static constexpr auto members = std::make_tuple(field(1, "speed", &cf::StandWalk::speed));
};
template <>
struct RecordTraits<cf::Body> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Body";
    static constexpr int32_t copy_index = 73;
    static constexpr auto members =
        std::make_tuple(field(1, "uid", &cf::Body::uid), field(2, "name", &cf::Body::name),
                        field(3, "position", &cf::Body::position), field(4, "boxes", &cf::Body::boxes));
    static constexpr auto subtypes =
        std::make_tuple(subtype<cf::Character>(10), subtype<cf::Destroyable>(11), subtype<cf::LooseBody>(12));
};
template <>
struct RecordTraits<cf::Character> : RecordDefaults {
    using base = cf::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character";
    static constexpr int32_t copy_index = 61;
    static constexpr auto members =
        std::make_tuple(field(1, "state", &cf::Character::state), field(2, "life", &cf::Character::life));
};
template <>
struct RecordTraits<cf::Destroyable> : RecordDefaults {
    using base = cf::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Destroyable";
    static constexpr int32_t copy_index = 191;
    static constexpr auto members = std::make_tuple(field(1, "hp", &cf::Destroyable::hp, member_none));
};
template <>
struct RecordTraits<cf::LooseBody> : RecordDefaults {
    using base = cf::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CopyFixtures+LooseBody";
    static constexpr auto members = std::make_tuple(field(1, "weight", &cf::LooseBody::weight));
};
template <>
struct RecordTraits<cf::LevelState> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelState";
    static constexpr int32_t copy_index = 58;
    static constexpr auto members = std::make_tuple(
        property(20, "Level", &cf::LevelState::get_Level, &cf::LevelState::set_Level),
        field(1, "frame", &cf::LevelState::frame), field(2, "title", &cf::LevelState::title),
        field(3, "focus", &cf::LevelState::focus), field(4, "bodies", &cf::LevelState::bodies),
        field(5, "states", &cf::LevelState::states), field(6, "grid", &cf::LevelState::grid),
        field(7, "counters", &cf::LevelState::counters), field(8, "named", &cf::LevelState::named),
        field(9, "saved", &cf::LevelState::saved), field(10, "music", &cf::LevelState::music),
        field(11, "gravity", &cf::LevelState::gravity),
        field(12, "kept", &cf::LevelState::kept, member_default | member_no_copy),
        property(21, "Marks", &cf::LevelState::get_Marks, &cf::LevelState::set_Marks));
};
template <>
struct RecordTraits<cf::Catalog> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CopyFixtures+Catalog";
    static constexpr auto members =
        std::make_tuple(field(1, "entries", &cf::Catalog::entries), field(2, "counts", &cf::Catalog::counts));
};
template <>
struct RecordTraits<cf::Link> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CopyFixtures+Link";
    static constexpr auto members =
        std::make_tuple(field(1, "next", &cf::Link::next), field(2, "value", &cf::Link::value));
};

}  // namespace StoneFinchGames::CommonLib
