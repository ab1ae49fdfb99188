#pragma once
// DataEnum_s: a value of an enumeration whose members are defined by data (a stat, move or zone
// name), held and compared as its text. FixModifier_s: a data-driven change of a Fix value.
#include <cstdint>
#include <functional>

#include "core/fix.h"
#include "core/rules.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

struct DataEnum_s {
    String value;  // may be null; null or blank is the empty value

    DataEnum_s() = default;
    // Stores the text as is (op_Explicit from text).
    explicit DataEnum_s(String text) : value(std::move(text)) {}

    bool is_empty() const { return String::IsNullOrWhiteSpace(value); }
    bool has_value() const { return !is_empty(); }

    // The stored text as is; null stays null.
    String ToString() const { return value; }
    String yaml_serialize() const { return value; }
    operator String() const { return value; }  // op_Implicit
    // Stores the text trimmed at both ends; null stays null.
    void yaml_deserialize(const String& text) { value = text.IsNull() ? String() : text.Trim(); }

    // Ordinal, case-sensitive; two nulls are equal, null and "" are not.
    bool Equals(const DataEnum_s& o) const { return value == o.value; }
    friend bool operator==(const DataEnum_s& a, const DataEnum_s& b) { return a.Equals(b); }
    int32_t GetHashCode() const { return value.IsNull() ? 0 : value.GetHashCode(); }

    // Registration points for editing tools; they have no effect in the game.
    template <class F>
    static void set_enumerable_delegate(F&&) {}
    template <class F>
    static void set_enumerable_tooltip_delegate(F&&) {}
    template <class F>
    static void set_stat_enumerable_delegate(F&&) {}
    template <class F>
    static void set_actions(F&&) {}
};

struct FixModifier_s {
    CombinationEnum modification = CombinationEnum::none;
    Fix value;

    FixModifier_s() = default;
    // A modifier that replaces the variable with the operand.
    explicit FixModifier_s(Fix operand) : modification(CombinationEnum::replace), value(operand) {}

    // variable = utils::combine(variable, value, modification); an undeclared modification throws.
    void execute(Fix& variable) const { variable = utils::combine(variable, value, modification); }
};

namespace utils {
// Registration point for editing tools; no effect in the game.
template <class Values, class Provider>
void set_enumerable_delegate(const Values&, Provider&&) {}
}  // namespace utils

}  // namespace StoneFinchGames::CommonLib

template <>
struct std::hash<StoneFinchGames::CommonLib::DataEnum_s> {
    size_t operator()(const StoneFinchGames::CommonLib::DataEnum_s& d) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(d.GetHashCode()));
    }
};
