// The decor asset and its scenery objects: the links and lookup tables built from the tree, registration
// and the one instantiation of their engines.
#include "level/decor_data.h"

#include <vector>

#include "copy/generated.h"
#include "engine/fw/sprite_data.h"
#include "level/decor_modifier.h"
#include "level/decor_sprite_animation.h"
#include "model/record_model.h"
#include "view/animated_sprite_data.h"
#include "view/feedback_effects.h"

namespace StoneFinchGames::TheGame {

namespace {

using CommonLib::Array;
using CommonLib::Ptr;

struct DecorIndex {
    std::vector<Ptr<DecorObject::GroupData>> groups;
    std::vector<Ptr<DecorObject::ZoneData>> zones;
    std::vector<Ptr<DecorObject::SoundData>> sounds;
    std::vector<Ptr<DecorObject::RegionData>> regions;
};

template <class T>
Array<Ptr<T>> to_array(const std::vector<Ptr<T>>& v) {
    auto out = Array<Ptr<T>>::New(static_cast<int32_t>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) out[static_cast<int32_t>(i)] = v[i];
    return out;
}

// Depth first, an object before its children, siblings in array order.
void index_objects(const Array<Ptr<DecorObject>>& objects, DecorObject* parent, DecorIndex& index) {
    if (objects.IsNull()) return;
    for (int32_t i = 0; i < objects.Length(); ++i) {
        const Ptr<DecorObject>& object = objects[i];
        if (!object) continue;
        object->_parent = parent;
        object->_parentArray = &objects;
        if (auto group = std::dynamic_pointer_cast<DecorObject::GroupData>(object)) {
            index.groups.push_back(group);
            if (!group->decorModifierArray.IsNull())
                for (const auto& modifier : group->decorModifierArray)
                    if (modifier) modifier->_parent = group.get();
        } else if (auto zone = std::dynamic_pointer_cast<DecorObject::ZoneData>(object)) {
            index.zones.push_back(zone);
        } else if (auto sound = std::dynamic_pointer_cast<DecorObject::SoundData>(object)) {
            index.sounds.push_back(sound);
        } else if (auto region = std::dynamic_pointer_cast<DecorObject::RegionData>(object)) {
            index.regions.push_back(region);
        } else if (auto sprite = std::dynamic_pointer_cast<DecorObject::DecorSpriteData>(object)) {
            if (!sprite->animationArray.IsNull())
                for (const auto& animation : sprite->animationArray)
                    if (animation) animation->_parent = sprite.get();
        }
        index_objects(object->childArray, object.get(), index);
    }
}

}  // namespace

DecorObject::EmitterData::EmitterData() : emitterData(CommonLib::make<ParticleEmitterData>()) {}

void DecorData::on_root_asset_modified(const CommonLib::String&) {
    ++_generation;
    DecorIndex index;
    index_objects(objectArray, nullptr, index);
    _groupArray = to_array(index.groups);
    _zoneArray = to_array(index.zones);
    _soundArray = to_array(index.sounds);
    _regionArray = to_array(index.regions);
    for (int32_t i = 0; i < _zoneArray.Length(); ++i) {
        _zoneArray[i]->_globalIndex = i;
        _zoneArray[i]->zone._triangleArray = Array<CommonLib::FixVec2>();  // rebuilt on next use
    }
}

}  // namespace StoneFinchGames::TheGame

using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::TheGame::DecorData;
using StoneFinchGames::TheGame::DecorObject;

KELVARN_REGISTER_TYPES(DecorData::FogSetting, DecorData, AssetRef_s<DecorData>, DecorObject,
                       DecorObject::GroupData, DecorObject::DecorSpriteData, DecorObject::SpriteAnimationData,
                       DecorObject::ScrollerData, DecorObject::LightData, DecorObject::ZoneData,
                       DecorObject::EmitterData, DecorObject::SoundData, DecorObject::AudioRegionData,
                       DecorObject::RegionData, DecorObject::FogData)
KELVARN_BIND_COPY_TYPES(DecorData::FogSetting, DecorData, DecorObject, DecorObject::GroupData,
                        DecorObject::DecorSpriteData, DecorObject::SpriteAnimationData, DecorObject::ScrollerData,
                        DecorObject::LightData, DecorObject::ZoneData, DecorObject::EmitterData,
                        DecorObject::SoundData, DecorObject::AudioRegionData, DecorObject::RegionData,
                        DecorObject::FogData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorData::FogSetting)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::GroupData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::DecorSpriteData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::SpriteAnimationData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::ScrollerData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::LightData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::ZoneData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::EmitterData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::SoundData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::AudioRegionData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::RegionData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::FogData)
