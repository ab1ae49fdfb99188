#include "copy/copy_registry.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "copy/generated.h"
#include "copy/registered_types.h"
#include "core/core_records.h"
#include "core/exceptions.h"
#include "core/log.h"
#include "model/record_io.h"

namespace StoneFinchGames::TheGame {

String RuntimeType::ToString() const {
    if (!type) return String("null");
    if (type_registry::find(*type)) return record_io::runtime_full_name(*type);
    // A class that no family registered with the model: its C++ name.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    const String name(status == 0 && demangled ? demangled : type->name());
    std::free(demangled);
    return name;
}

String object_type_name(const Object& object) {
    if (!object) return String("null");
    if (object.type->dynamic_type)
        return record_io::runtime_full_name(object.type->dynamic_type(object.ptr.get()));
    return object.type->full_name;
}

namespace reflection {
Dictionary<RuntimeType, EqualsAdapter>& generatedDeepEqualsByType() {
    static Dictionary<RuntimeType, EqualsAdapter> table = Dictionary<RuntimeType, EqualsAdapter>::New();
    return table;
}
Dictionary<RuntimeType, CopyAdapter>& generatedDeepCopyByType() {
    static Dictionary<RuntimeType, CopyAdapter> table = Dictionary<RuntimeType, CopyAdapter>::New();
    return table;
}
}  // namespace reflection

namespace generated {

namespace {
struct Slots {
    std::array<TypeBinding, kRegisteredTypeCount> bindings{};
    std::array<bool, kRegisteredTypeCount> bound{};
    String first_error;
};
Slots& slots() {
    static Slots s;
    return s;
}
void keep_error(const String& text) {
    Slots& s = slots();
    if (s.first_error.IsNull()) s.first_error = text;
}
}  // namespace

String flattened_name(const char* full_name) {
    std::string_view f(full_name);
    // The namespace ends at the last '.' before the first '+' (nested classes are joined by '+').
    const size_t plus = f.find('+');
    const size_t dot = f.substr(0, plus == std::string_view::npos ? f.size() : plus).find_last_of('.');
    std::string_view rest = dot == std::string_view::npos ? f : f.substr(dot + 1);
    std::string out;
    out.reserve(rest.size() + 8);
    for (char c : rest) {
        if (c == '+')
            out += "::";
        else
            out += c;
    }
    return String(out);
}

String check_binding(int32_t index, const TypeBinding& binding) {
    const String name = flattened_name(binding.full_name);
    if (index < 0 || index >= kRegisteredTypeCount)
        return "copy registration index " + String(std::to_string(index)) + " of " + name +
               " is outside the list";
    const RegisteredTypeName& listed = registered_type_names()[static_cast<size_t>(index)];
    const std::string expected = std::string(listed.namespace_) + ".";
    if (name != listed.name || std::string_view(binding.full_name).rfind(expected, 0) != 0) {
        return "copy registration index " + String(std::to_string(index)) + " belongs to " + listed.name +
               ", not to " + String(binding.full_name);
    }
    return String();
}

void bind_type(int32_t index, const TypeBinding& binding) {
    const String error = check_binding(index, binding);
    if (!error.IsNull()) {
        keep_error(error);
        return;
    }
    Slots& s = slots();
    const size_t i = static_cast<size_t>(index);
    if (s.bound[i] && !(s.bindings[i].type == binding.type)) {
        keep_error("copy registration index " + String(std::to_string(index)) + " is bound twice");
        return;
    }
    s.bindings[i] = binding;
    s.bound[i] = true;
}

const TypeBinding* bound_type(int32_t index) {
    if (index < 0 || index >= kRegisteredTypeCount) return nullptr;
    const Slots& s = slots();
    return s.bound[static_cast<size_t>(index)] ? &s.bindings[static_cast<size_t>(index)] : nullptr;
}

void add_entries(const TypeBinding& binding) {
    reflection::generatedDeepEqualsByType().Add(binding.type, binding.equals);
    reflection::generatedDeepCopyByType().Add(binding.type, binding.copy);
}

// The registered classes of the common library whose tables live below this library.
void bind_library_types() {
    static const bool bound = [] {
        bind_types<CommonLib::RandomGenerator>();
        return true;
    }();
    (void)bound;
}

void load_generated_code() {
    bind_library_types();
    const Slots& s = slots();
    CommonLib::utils::release_assert(s.first_error.IsNull(), s.first_error);
    for (int32_t i = 0; i < kRegisteredTypeCount; ++i)
        if (const TypeBinding* b = bound_type(i)) add_entries(*b);
}

}  // namespace generated
}  // namespace StoneFinchGames::TheGame
