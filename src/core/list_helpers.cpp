#include "core/list_helpers.h"

namespace StoneFinchGames::CommonLib::utils::detail {

namespace {
thread_local List<int32_t> _tempIndexList;
}

List<int32_t>& temp_index_list() {
    return _tempIndexList;
}

}  // namespace StoneFinchGames::CommonLib::utils::detail
