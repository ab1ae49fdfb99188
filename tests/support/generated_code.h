#pragma once
// Loads the copy and equality registries once per test program. Safe beside another program-wide loader:
// registries that are already filled are left as they are.
#include <mutex>

#include "copy/copy_registry.h"

namespace StoneFinchGames::TheGame::testing {

inline void ensure_generated_code_loaded() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (reflection::generatedDeepCopyByType().Count() == 0) generated::load_generated_code();
    });
}

}  // namespace StoneFinchGames::TheGame::testing
