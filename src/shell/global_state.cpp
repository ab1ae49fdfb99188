#include "shell/global_state.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "sim/player_state.h"

namespace StoneFinchGames::TheGame {

Ptr<GlobalState> GlobalState::read_from_peer(std::span<const uint8_t> bytes, const String& localPerfReportPath) {
    wire::ProtoReader reader(bytes);
    Ptr<GlobalState> state = record_io::read_class_body<GlobalState>(nullptr, reader);
    state->perfReportPath = localPerfReportPath;
    return state;
}

}  // namespace StoneFinchGames::TheGame

using StoneFinchGames::TheGame::GameMode;
using StoneFinchGames::TheGame::GlobalState;

KELVARN_REGISTER_TYPES(GlobalState, GlobalState::Menu, GlobalState::Menu::Loading,
                       GlobalState::Menu::CharacterSelection, GlobalState::Menu::Cutscene,
                       GlobalState::Menu::MainMenu, GlobalState::Menu::StageSummary, GlobalState::Menu::Video,
                       GlobalState::Menu::Credits, GlobalState::Menu::SurvivalResult,
                       GlobalState::Menu::WaitForPlayerState, GameMode, GameMode::ChallengeOrCampaign,
                       GameMode::Versus, GameMode::Survival, GameMode::Training, GameMode::Adventure)
KELVARN_BIND_COPY_TYPES(GlobalState, GlobalState::Menu, GlobalState::Menu::Loading,
                        GlobalState::Menu::CharacterSelection, GlobalState::Menu::Cutscene,
                        GlobalState::Menu::MainMenu, GlobalState::Menu::StageSummary, GlobalState::Menu::Video,
                        GlobalState::Menu::Credits, GlobalState::Menu::SurvivalResult,
                        GlobalState::Menu::WaitForPlayerState, GameMode, GameMode::ChallengeOrCampaign,
                        GameMode::Versus, GameMode::Survival, GameMode::Training, GameMode::Adventure)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GlobalState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GlobalState::Menu)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GameMode)
