// The character's construction, its state objects, and the registration and engines of the character
// and of the records it keeps.
#include "body/character.h"

#include "body/character_controller.h"
#include "body/character_states.h"
#include "body/inventory_item.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "igm/shop_item_instance.h"
#include "level/pickup_instance.h"
#include "model/record_model.h"
#include "script/code_buff.h"
#include "script/function_data.h"
#include "shell/feedback_data.h"
#include "sim/loot_data.h"
#include "sim/stat_buff.h"
#include "view/animated_sprite.h"

namespace StoneFinchGames::TheGame {

Character::Character() {
    lastMoveGenerationReceivedByPlayer = CommonLib::Array<int32_t>::New(4);
    for (int32_t i = 0; i < 4; ++i) lastMoveGenerationReceivedByPlayer[i] = -1;
}

void Character::init_character_states() {
    const int32_t count = static_cast<int32_t>(CharacterStateEnum::count);
    stateArray = CommonLib::Array<Ptr<CharacterState>>::New(count);
    stateArray[static_cast<int32_t>(CharacterStateEnum::AirHit)] = CommonLib::make<AirHit>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::AirLightHit)] = CommonLib::make<AirLightHit>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::AirMove)] = CommonLib::make<AirMove>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::Disapear)] = CommonLib::make<Disapear>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::Jump)] = CommonLib::make<Jump>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::OnGround)] = CommonLib::make<OnGround>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::StandHit)] = CommonLib::make<StandHit>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::StandMove)] = CommonLib::make<StandMove>();
    stateArray[static_cast<int32_t>(CharacterStateEnum::StandWalk)] = CommonLib::make<StandWalk>();
}

}  // namespace StoneFinchGames::TheGame

namespace {
using namespace StoneFinchGames::TheGame;
}

KELVARN_REGISTER_TYPES(Character, Character::StoryBlurb, StatReductionCooldown, LastCalculatedHitInfo,
                       LastCalculatedHitInfo::FeedbackInfo, MoveReceived_s, LastHitInfo_s, UidTimer_s,
                       LastProjectileHitImmunityTimer_s)
KELVARN_BIND_COPY_TYPES(Character, Character::StoryBlurb, StatReductionCooldown, LastCalculatedHitInfo,
                        LastCalculatedHitInfo::FeedbackInfo)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Character::StoryBlurb)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StatReductionCooldown)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LastCalculatedHitInfo)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LastCalculatedHitInfo::FeedbackInfo)
