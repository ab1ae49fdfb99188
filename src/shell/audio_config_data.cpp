#include "shell/audio_config_data.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "level/child_body_data.h"
#include "model/record_model.h"

using StoneFinchGames::CommonLib::DicoList;
using StoneFinchGames::CommonLib::KeyValue_s;
using StoneFinchGames::CommonLib::String;
using StoneFinchGames::TheGame::AudioConfigData;
using StoneFinchGames::TheGame::BusNameId;
using StoneFinchGames::TheGame::MenuAudioEvent_s;
using StoneFinchGames::TheGame::PresenceTracker;
using StoneFinchGames::TheGame::VoLanguage;

KELVARN_REGISTER_TYPES(AudioConfigData, BusNameId, MenuAudioEvent_s, KeyValue_s<String, MenuAudioEvent_s>,
                       DicoList<String, MenuAudioEvent_s>, PresenceTracker, VoLanguage)
KELVARN_BIND_COPY_TYPES(AudioConfigData, BusNameId, PresenceTracker, VoLanguage)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AudioConfigData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BusNameId)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PresenceTracker)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::VoLanguage)
