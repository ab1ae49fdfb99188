#include "copy/copy_fixtures.h"

#include <mutex>

#include "copy/generated.h"
#include "model/record_model.h"

namespace cf = StoneFinchGames::TheGame::copy_fixtures;

KELVARN_REGISTER_TYPES(cf::Point_s, cf::SavedFunction_s, cf::CharacterState, cf::Jump, cf::StandWalk,
                       cf::Body, cf::Character, cf::Destroyable, cf::LooseBody, cf::LevelState, cf::Catalog,
                       cf::Link)

KELVARN_BIND_COPY_TYPES(cf::LevelState, cf::Character, cf::CharacterState, cf::Body, cf::Destroyable,
                        cf::Jump, cf::StandWalk)

namespace StoneFinchGames::TheGame::copy_fixtures {

void ensure_registries_loaded() {
    static std::once_flag once;
    std::call_once(once, [] { generated::load_generated_code(); });
}

}  // namespace StoneFinchGames::TheGame::copy_fixtures
