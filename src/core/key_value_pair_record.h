#pragma once
// The member table of a dictionary's entry (KeyValuePair<K, V>): {1: Key, 2: Value}, the form each
// element of a dictionary member takes in its record. Records write and read their dictionary members
// directly; this table enters the entry types themselves in the model (their names and model keys), for
// keyed writes and reads of a lone entry. Include it only where such entry types are registered.
#include <tuple>

#include "core/core_records.h"
#include "core/dictionary.h"
#include "core/record_table.h"

namespace StoneFinchGames::CommonLib {

template <class K, class V>
struct RecordTraits<KeyValuePair<K, V>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "System.Collections.Generic.KeyValuePair`2";
    using type_arguments = std::tuple<record_type_argument_t<K>, record_type_argument_t<V>>;
    static constexpr auto members =
        std::make_tuple(field(1, "Key", &KeyValuePair<K, V>::Key), field(2, "Value", &KeyValuePair<K, V>::Value));
};

}  // namespace StoneFinchGames::CommonLib
