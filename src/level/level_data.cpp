// The level asset: its lookup tables over the level objects, registration and the one instantiation of
// its engines.
#include "level/level_data.h"

#include <typeindex>
#include <vector>

#include "copy/generated.h"
#include "model/record_model.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

namespace {

using CommonLib::Array;
using CommonLib::Ptr;
using SceneTypeEnum = LevelObject::Group::SceneTypeEnum;

// What one indexing walk gathers.
struct LevelIndex {
    std::vector<std::pair<std::type_index, std::vector<Ptr<LevelObject>>>> by_kind;  // in first-seen order
    SceneTypeEnum current_type = SceneTypeEnum::autoNextScene;
    std::vector<std::vector<Ptr<LevelObject>>> by_scene;
    std::vector<Ptr<LevelObject>> permanent;
    std::vector<Ptr<LevelObject::Group>> scene_groups;
    std::vector<Ptr<LevelObject>> all;

    std::vector<Ptr<LevelObject>>& kind_list(const std::type_info& t) {
        for (auto& [kind, list] : by_kind)
            if (kind == std::type_index(t)) return list;
        by_kind.emplace_back(std::type_index(t), std::vector<Ptr<LevelObject>>());
        return by_kind.back().second;
    }

    template <class K>
    Array<Ptr<K>> kind_array() const {
        for (const auto& [kind, list] : by_kind) {
            if (kind != std::type_index(typeid(K))) continue;
            auto out = Array<Ptr<K>>::New(static_cast<int32_t>(list.size()));
            for (size_t i = 0; i < list.size(); ++i) out[static_cast<int32_t>(i)] = std::static_pointer_cast<K>(list[i]);
            return out;
        }
        return Array<Ptr<K>>::New(0);
    }
};

template <class E>
Array<Ptr<LevelObject>> to_array(const std::vector<Ptr<E>>& v) {
    auto out = Array<Ptr<LevelObject>>::New(static_cast<int32_t>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) out[static_cast<int32_t>(i)] = v[i];
    return out;
}

// Depth first, a group before its children, siblings in array order.
template <class E>
void update_lists(const Array<Ptr<E>>& children, LevelObject::Group* parent, LevelIndex& index,
                  const CommonLib::List<Ptr<LevelObject>>& all_objects) {
    if (children.IsNull()) return;
    for (int32_t i = 0; i < children.Length(); ++i) {
        const Ptr<LevelObject> child = children[i];
        if (!child) continue;
        child->_globalLevelObjectId = static_cast<int32_t>(index.all.size());
        index.all.push_back(child);
        child->_parentGroup = parent;
        if (parent) child->_sceneId = parent->_sceneId;
        auto& same_kind = index.kind_list(typeid(*child));
        child->_globalTypeSpecificId = static_cast<int32_t>(same_kind.size());
        same_kind.push_back(child);
        const bool is_group = typeid(*child) == typeid(LevelObject::Group);
        if (!is_group) {
            if (index.current_type == SceneTypeEnum::permanent) {
                index.permanent.push_back(child);
            } else {
                // Objects before the first scene group have no scene list of their own yet.
                if (index.by_scene.empty()) index.by_scene.emplace_back();
                index.by_scene.back().push_back(child);
            }
            all_objects.Add(child);
        }
        child->on_asset_modified();
        if (is_group) {
            auto* group = static_cast<LevelObject::Group*>(child.get());
            if (!parent) {
                index.current_type = group->sceneType;
                if (group->sceneType != SceneTypeEnum::permanent) {
                    index.scene_groups.push_back(std::static_pointer_cast<LevelObject::Group>(child));
                    index.by_scene.emplace_back();
                }
            }
            group->_sceneId = index.current_type == SceneTypeEnum::permanent
                                  ? -1
                                  : static_cast<int32_t>(index.scene_groups.size()) - 1;
            update_lists(group->childArray, group, index, all_objects);
        }
    }
}

}  // namespace

void LevelData::on_root_asset_modified(const CommonLib::String&) {
    LevelIndex index;
    if (_allLevelObjectList.IsNull()) _allLevelObjectList = CommonLib::List<Ptr<LevelObject>>::New();
    _allLevelObjectList.Clear();
    update_lists(groupArray, nullptr, index, _allLevelObjectList);

    _characterSpawnerArray = index.kind_array<LevelObject::CharacterSpawner>();
    _cameraTriggerArray = index.kind_array<LevelObject::CameraTrigger>();
    _storyTriggerArray = index.kind_array<LevelObject::StoryTrigger>();
    _playerStartGridArray = index.kind_array<LevelObject::PlayerStartGrid>();
    _gameplayArenaArray = index.kind_array<LevelObject::GameplayArena>();
    _characterTriggerArray = index.kind_array<LevelObject::CharacterTrigger>();
    _timelineArray = index.kind_array<LevelObject::Timeline>();
    _pickupSpawnerArray = index.kind_array<LevelObject::PickupSpawner>();
    _destroyableSpawnerArray = index.kind_array<LevelObject::DestroyableSpawner>();
    _hazardSpawnerArray = index.kind_array<LevelObject::HazardSpawner>();
    _ballSpawnerArray = index.kind_array<LevelObject::BallSpawner>();
    _damageWallSpawnerArray = index.kind_array<LevelObject::DamageWallSpawner>();
    _aiPositionArray = index.kind_array<LevelObject::AiPosition>();
    _activableSpawnerArray = index.kind_array<LevelObject::ActivableSpawner>();
    _waveSpawnerArray = index.kind_array<LevelObject::WaveSpawner>();
    _groupArray = index.kind_array<LevelObject::Group>();

    _allLevelObjectAndGroupArray = to_array(index.all);
    _aiPositionVecArray = Array<CommonLib::FixVec2>::New(_aiPositionArray.Length());
    for (int32_t i = 0; i < _aiPositionArray.Length(); ++i) _aiPositionVecArray[i] = _aiPositionArray[i]->position;
    // The script functions of the objects get their ids from the script runtime's indexing.
    if (_functionDataArray.IsNull()) _functionDataArray = ObjectArray<FunctionData>::New(0);

    _permanentObjectArray = to_array(index.permanent);
    _sceneGroupBySceneId = ObjectArray<LevelObject::Group>::New(static_cast<int32_t>(index.scene_groups.size()));
    for (size_t i = 0; i < index.scene_groups.size(); ++i)
        _sceneGroupBySceneId[static_cast<int32_t>(i)] = index.scene_groups[i];
    _objectArrayBySceneId = Array<ObjectArray<LevelObject>>::New(static_cast<int32_t>(index.by_scene.size()));
    for (size_t i = 0; i < index.by_scene.size(); ++i)
        _objectArrayBySceneId[static_cast<int32_t>(i)] = to_array(index.by_scene[i]);
}

CommonLib::Ptr<LevelObject> LevelData::get_level_object(int32_t globalLevelObjectId) const {
    if (_allLevelObjectAndGroupArray.IsNull() || globalLevelObjectId < 0 ||
        globalLevelObjectId >= _allLevelObjectAndGroupArray.Length())
        return nullptr;
    return _allLevelObjectAndGroupArray[globalLevelObjectId];
}

}  // namespace StoneFinchGames::TheGame

using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::TheGame::LevelData;

KELVARN_REGISTER_TYPES(LevelData, AssetRef_s<LevelData>)
KELVARN_BIND_COPY_TYPES(LevelData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelData)
