#pragma once
// Metadata of an enumeration: its declared members (aliases listed once, in declaration order),
// its .NET-style full name and its short name. The wire mapping, type names, option labels and
// editors read enumerations through this one description.
//
// Each enumeration declares its table next to itself by specialising EnumTraits:
//
//   enum class ActionEnum : int32_t { up = 0, down = 1, ... };
//   template <> struct EnumTraits<ActionEnum> {
//       static constexpr EnumMember members[] = {{"up", 0}, {"down", 1}, ...};
//       static constexpr const char* full_name = "StoneFinchGames.TheGame.ActionEnum";
//       static constexpr bool raw_flags = false;  // true: every value maps to itself on the wire
//   };
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace StoneFinchGames::CommonLib {

struct EnumMember {
    const char* name;
    int32_t value;
};

template <class E>
struct EnumTraits;  // specialised per enumeration

struct EnumInfo {
    std::string_view full_name;          // "StoneFinchGames.TheGame.FunctionData+wait_objective+CommandEnum"
    std::span<const EnumMember> members;  // declaration order, aliases once
    bool raw_flags = false;

    bool is_declared(int32_t v) const {
        if (raw_flags) return true;
        for (const auto& m : members)
            if (m.value == v) return true;
        return false;
    }
    // The first declared name of a value, or empty when the value is not declared.
    std::string_view name_of(int32_t v) const {
        for (const auto& m : members)
            if (m.value == v) return m.name;
        return {};
    }
    std::optional<int32_t> value_of(std::string_view name) const {
        for (const auto& m : members)
            if (name == m.name) return m.value;
        return std::nullopt;
    }
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::members; EnumTraits<E>::full_name; };

template <DescribedEnum E>
const EnumInfo& enum_info() {
    static const EnumInfo info{EnumTraits<E>::full_name, std::span<const EnumMember>(EnumTraits<E>::members),
                               [] {
                                   if constexpr (requires { EnumTraits<E>::raw_flags; }) return EnumTraits<E>::raw_flags;
                                   else return false;
                               }()};
    return info;
}

}  // namespace StoneFinchGames::CommonLib
