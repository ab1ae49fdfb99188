#include "model/model_keys.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace StoneFinchGames::TheGame::model_keys {

namespace {
struct Index {
    std::array<const KeyRow*, key_count> by_key{};
    std::unordered_map<std::string_view, int32_t> by_name;
    Index() {
        by_name.reserve(row_count);
        for (const auto& r : k_rows) {
            by_key[static_cast<size_t>(r.key)] = &r;
            by_name.emplace(r.name, r.key);
        }
    }
};
const Index& index() {
    static const Index i;
    return i;
}
}  // namespace

const KeyRow* row_of_key(int32_t key) {
    if (key < 0 || key >= key_count) return nullptr;
    return index().by_key[static_cast<size_t>(key)];
}

int32_t key_of_name(std::string_view name) {
    const auto& m = index().by_name;
    auto it = m.find(name);
    return it == m.end() ? -1 : it->second;
}

std::span<const KeyRow> rows() {
    return std::span<const KeyRow>(k_rows, row_count);
}

}  // namespace StoneFinchGames::TheGame::model_keys
