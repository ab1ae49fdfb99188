#include "engine/enum_names.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace StoneFinchGames::CommonLib::reflection {

namespace {

struct EnumNames {
    Array<String> names;         // value order, "count" removed
    Array<String> sorted_names;  // invariant text order
    std::vector<std::pair<String, int32_t>> value_by_name;
};

// Members in the order of their values read as unsigned numbers; equal values keep declaration order.
std::vector<EnumMember> members_in_value_order(const EnumInfo& info) {
    std::vector<EnumMember> members(info.members.begin(), info.members.end());
    std::stable_sort(members.begin(), members.end(), [](const EnumMember& a, const EnumMember& b) {
        return static_cast<uint32_t>(a.value) < static_cast<uint32_t>(b.value);
    });
    return members;
}

Array<String> sort_invariant(const std::vector<String>& names) {
    std::vector<String> sorted = names;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status) && collator) {
        std::stable_sort(sorted.begin(), sorted.end(), [&](const String& a, const String& b) {
            UErrorCode s = U_ZERO_ERROR;
            return collator->compareUTF8(a.view(), b.view(), s) == UCOL_LESS;
        });
    } else {
        std::stable_sort(sorted.begin(), sorted.end());
    }
    return Array<String>::from(sorted.begin(), sorted.end());
}

const EnumNames& names_of(const EnumInfo& info) {
    // Keyed by the metadata's address for lookup only; nothing iterates this map.
    static std::mutex lock;
    static std::map<const EnumInfo*, std::unique_ptr<EnumNames>> cache;
    std::lock_guard guard(lock);
    auto& slot = cache[&info];
    if (!slot) {
        auto members = members_in_value_order(info);
        auto entry = std::make_unique<EnumNames>();
        std::vector<String> names;
        bool count_removed = false;
        for (const auto& m : members) {
            if (!count_removed && std::string_view(m.name) == "count") {
                count_removed = true;
                continue;
            }
            names.emplace_back(m.name);
            entry->value_by_name.emplace_back(names.back(), m.value);
        }
        entry->names = Array<String>::from(names.begin(), names.end());
        entry->sorted_names = sort_invariant(names);
        slot = std::move(entry);
    }
    return *slot;
}

}  // namespace

Array<String> get_enum_name_array(const EnumInfo& info) {
    return names_of(info).names;
}

Array<String> get_enum_sorted_name_array(const EnumInfo& info) {
    return names_of(info).sorted_names;
}

std::optional<int32_t> get_enum_value_by_name(const EnumInfo& info, const String& name) {
    for (const auto& [n, v] : names_of(info).value_by_name)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace StoneFinchGames::CommonLib::reflection
