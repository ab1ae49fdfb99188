#include "shell/meta_game_config_data.h"

#include "copy/generated.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::MetaGameConfigData::PlayableCharacter,
                       StoneFinchGames::TheGame::MetaGameConfigData::FreeTrainingSpawnable)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::MetaGameConfigData::PlayableCharacter,
                        StoneFinchGames::TheGame::MetaGameConfigData::FreeTrainingSpawnable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::MetaGameConfigData::PlayableCharacter)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::MetaGameConfigData::FreeTrainingSpawnable)
