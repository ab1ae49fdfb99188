#pragma once
// LevelObject: the abstract base of every object placed in a level (spawners, triggers, timelines,
// markers, arenas), and its sixteen kinds. A level object travels as exactly one kind's part under the
// kind's tag, followed by the base's own members.
//
// The kinds are declared here with their places in the record family; their own members come with the
// level data.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/core_records.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

class LevelObject {
public:
    virtual ~LevelObject() = default;

    int32_t id = -1;
    CommonLib::FixVec2 position;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    class CameraTrigger;
    class CharacterSpawner;
    class PlayerStartGrid;
    class GameplayArena;
    class CharacterTrigger;
    class Timeline;
    class PickupSpawner;
    class DestroyableSpawner;
    class Group;
    class HazardSpawner;
    class BallSpawner;
    class AiPosition;
    class DamageWallSpawner;
    class ActivableSpawner;
    class StoryTrigger;
    class WaveSpawner;

private:
    CommonLib::String _name;
};

class LevelObject::CameraTrigger : public LevelObject {};
class LevelObject::CharacterSpawner : public LevelObject {};
class LevelObject::PlayerStartGrid : public LevelObject {};
class LevelObject::GameplayArena : public LevelObject {};
class LevelObject::CharacterTrigger : public LevelObject {};
class LevelObject::Timeline : public LevelObject {};
class LevelObject::PickupSpawner : public LevelObject {};
class LevelObject::DestroyableSpawner : public LevelObject {};
class LevelObject::Group : public LevelObject {};
class LevelObject::HazardSpawner : public LevelObject {};
class LevelObject::BallSpawner : public LevelObject {};
class LevelObject::AiPosition : public LevelObject {};
class LevelObject::DamageWallSpawner : public LevelObject {};
class LevelObject::ActivableSpawner : public LevelObject {};
class LevelObject::StoryTrigger : public LevelObject {};
class LevelObject::WaveSpawner : public LevelObject {};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::LevelObject> : RecordDefaults {
    using L = TheGame::LevelObject;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 255;
    static constexpr auto members = std::make_tuple(field(1, "id", &L::id), field(2, "position", &L::position),
                                                    property(20, "Name", &L::get_Name, &L::set_Name));
    // In the order the writer tests them (ascending tags).
    static constexpr auto subtypes = std::make_tuple(
        subtype<L::CameraTrigger>(3), subtype<L::CharacterSpawner>(4), subtype<L::PlayerStartGrid>(5),
        subtype<L::GameplayArena>(6), subtype<L::CharacterTrigger>(8), subtype<L::Timeline>(9),
        subtype<L::PickupSpawner>(10), subtype<L::DestroyableSpawner>(11), subtype<L::Group>(13),
        subtype<L::HazardSpawner>(16), subtype<L::BallSpawner>(17), subtype<L::AiPosition>(18),
        subtype<L::DamageWallSpawner>(19), subtype<L::ActivableSpawner>(21), subtype<L::StoryTrigger>(23),
        subtype<L::WaveSpawner>(24));
};

#define KELVARN_LEVEL_OBJECT_KIND(Kind, index)                                                \
    template <>                                                                               \
    struct RecordTraits<TheGame::LevelObject::Kind> : RecordDefaults {                        \
        using base = TheGame::LevelObject;                                                    \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+" #Kind; \
        static constexpr int32_t copy_index = index;                                          \
        static constexpr std::tuple<> members{};                                              \
    };

KELVARN_LEVEL_OBJECT_KIND(CameraTrigger, 910)
KELVARN_LEVEL_OBJECT_KIND(CharacterSpawner, 913)
KELVARN_LEVEL_OBJECT_KIND(PlayerStartGrid, 905)
KELVARN_LEVEL_OBJECT_KIND(GameplayArena, 904)
KELVARN_LEVEL_OBJECT_KIND(CharacterTrigger, 912)
KELVARN_LEVEL_OBJECT_KIND(Timeline, 906)
KELVARN_LEVEL_OBJECT_KIND(PickupSpawner, 916)
KELVARN_LEVEL_OBJECT_KIND(DestroyableSpawner, 914)
KELVARN_LEVEL_OBJECT_KIND(Group, 254)
KELVARN_LEVEL_OBJECT_KIND(HazardSpawner, 915)
KELVARN_LEVEL_OBJECT_KIND(BallSpawner, 917)
KELVARN_LEVEL_OBJECT_KIND(AiPosition, 918)
KELVARN_LEVEL_OBJECT_KIND(DamageWallSpawner, 919)
KELVARN_LEVEL_OBJECT_KIND(ActivableSpawner, 920)
KELVARN_LEVEL_OBJECT_KIND(StoryTrigger, 911)
KELVARN_LEVEL_OBJECT_KIND(WaveSpawner, 921)

#undef KELVARN_LEVEL_OBJECT_KIND

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CameraTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PlayerStartGrid)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::GameplayArena)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PickupSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::DestroyableSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Group)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::HazardSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::BallSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::AiPosition)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::DamageWallSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::ActivableSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::StoryTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::WaveSpawner)
