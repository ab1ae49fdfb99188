#include "copy/member_kinds.h"

namespace StoneFinchGames::TheGame::copy_kinds {

#if KELVARN_COPY_CYCLE_CHECK
void throw_cycle(const char* operation, const std::type_info& type) {
    throw CommonLib::InvalidOperationException(String(operation) + " met a cycle: an object of type " +
                                               record_io::runtime_full_name(type) +
                                               " is reached again from inside itself");
}
#endif

}  // namespace StoneFinchGames::TheGame::copy_kinds
