#pragma once
// The numbering of the record model: 1,364 model types on keys 0 to 1365 (397 and 1342 unassigned).
// Subtypes of the polymorphic families come first (0 to 758), then the other classes and structs, then
// the enumerations. Keys never reach a stream; they bind the keyed write, the keyed read and the
// type-to-key lookup, which agree row for row.
#include <cstdint>
#include <span>
#include <string_view>

namespace StoneFinchGames::TheGame::model_keys {

inline constexpr int32_t key_count = 1366;  // highest key plus one
inline constexpr int32_t row_count = 1364;

struct KeyRow {
    int32_t key;
    const char* name;    // "FunctionData::and", "AssetRef_s<SpriteData>", "DicoList<DataEnum_s, Fix>"
    int32_t group;       // 21..28 for a class row, 0 for a value row
    int32_t lookup_key;  // the family root's key for a subtype, else the key itself
    bool is_value() const { return group == 0; }
};

extern const KeyRow k_rows[row_count];

// The row of a key, or null for an unassigned key or one outside 0..1365.
const KeyRow* row_of_key(int32_t key);
// The key of a key name, or -1.
int32_t key_of_name(std::string_view name);
std::span<const KeyRow> rows();

}  // namespace StoneFinchGames::TheGame::model_keys
