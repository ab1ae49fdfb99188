// References by path to the localisation table and the audio configuration, as the global asset table
// holds them, entered in the type registry so that their model keys bind.
#include "assets/text_and_sprite_records.h"
#include "core/asset_ref.h"
#include "model/record_model.h"
#include "shell/audio_config_data.h"

using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::CommonLib::LocalizationData;
using StoneFinchGames::TheGame::AudioConfigData;

KELVARN_REGISTER_TYPES(AssetRef_s<LocalizationData>, AssetRef_s<AudioConfigData>)
