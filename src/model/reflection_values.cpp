#include "model/reflection_values.h"

#include <string>

#include "core/log.h"
#include "engine/number_text.h"
#include "model/type_info.h"

namespace StoneFinchGames::TheGame::reflection {

using CommonLib::InvalidCastException;
using CommonLib::LogImportanceEnum;

namespace {

const std::vector<MemberView>& empty_member_array() {
    static const std::vector<MemberView> empty;
    return empty;
}

bool is_blank(const String& s) {
    return String::IsNullOrWhiteSpace(s);
}

// The part of a .NET full name after the namespace and enclosing types, without a generic arity.
String plain_of_full_name(std::string_view full) {
    size_t stop = full.find('`');
    if (stop != std::string_view::npos) full = full.substr(0, stop);
    const size_t cut = full.find_last_of(".+");
    return String(cut == std::string_view::npos ? full : full.substr(cut + 1));
}

std::vector<String> split_steps(const String& path) {
    std::vector<String> steps;
    const std::string& s = path.str();
    size_t start = 0;
    while (true) {
        const size_t dot = s.find('.', start);
        steps.emplace_back(s.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return steps;
}

// The value converted to the C++ type of `target`, as a member or an element of that type receives it.
std::any convert_to(const Value& value, const ValueOps* target) {
    if (value.IsNull()) return target->default_value();
    if (*value.ops->type == *target->type) return value.value;
    if (target->kind == ValueKind::ClassRecord && value.kind() == ValueKind::ClassRecord) {
        std::any out;
        if (value.ops->upcast(value.value, *target->record_type, out)) return out;
    } else if (target->kind == ValueKind::Enum) {
        if (value.kind() == ValueKind::Enum)
            return target->enum_from_int(value.ops->enum_to_int(value.value));
        if (*value.ops->type == typeid(int32_t))
            return target->enum_from_int(std::any_cast<int32_t>(value.value));
    } else if (target->kind == ValueKind::List && target->is_array && value.is_list()) {
        // An array member given another kind of list receives a new array holding its elements.
        const int32_t n = value.ops->count(value.value);
        std::any out = target->create(n);
        const ValueOps* element_type = target->element_ops();
        const ValueOps* source_element_type = value.ops->element_ops();
        for (int32_t i = 0; i < n; ++i)
            target->set_element(
                out, i,
                convert_to(Value(value.ops->element(value.value, i), source_element_type), element_type));
        return out;
    }
    throw InvalidCastException("Unable to cast object of type '" + get_plain_type_name(value.ops) +
                               "' to type '" + get_plain_type_name(target) + "'.");
}

}  // namespace

Value::Value(std::any v, const ValueOps* type) {
    if (!type || type->is_absent(v)) return;
    if (type->to_runtime) {
        value = type->to_runtime(v, &ops);
    } else {
        value = std::move(v);
        ops = type;
    }
}

const void* Value::identity() const {
    return ops && ops->identity ? ops->identity(value) : nullptr;
}

// ---- member tables --------------------------------------------------------------------------------------

const std::vector<MemberView>& get_member_array(const Value& object) {
    const RecordView* v = object.view();
    return v ? v->members : empty_member_array();
}

const MemberView* get_member_by_name(const ValueOps* type, const String& name) {
    if (!type || !type->view || name.IsNull()) return nullptr;
    const RecordView* view = type->view();
    if (const MemberView* m = view->find(name.view())) return m;
    // A previous name finds its member when no member bears it.
    for (const MemberView& m : view->members) {
        if (!m.attributes || !m.attributes->previous_names) continue;
        const auto& names = *m.attributes->previous_names;
        for (size_t i = 0; i < names.count(); ++i)
            if (name.view() == names._previousNameArray[i]) return &m;
    }
    return nullptr;
}

const MemberView* get_member_by_name(const Value& object, const String& name) {
    return get_member_by_name(object.ops, name);
}

Value get_member_value(const MemberView& member, Value& object) {
    return Value(member.get(object.ops->object(object.value)), member.ops());
}

void set_member_value(const MemberView& member, Value& object, const Value& value) {
    member.set(object.ops->object(object.value), convert_to(value, member.ops()));
}

// ---- names and texts ------------------------------------------------------------------------------------

String get_plain_type_name(const ValueOps* type) {
    if (!type) return String("null");
    if (type->view) return plain_of_full_name(type->view()->full_name);
    if (type->enum_info) return plain_of_full_name(type->enum_info()->full_name);
    const std::type_info& t = *type->type;
    if (type->kind == ValueKind::Primitive || type->kind == ValueKind::Text) {
        static const std::pair<const std::type_info*, const char*> names[] = {
            {&typeid(int32_t), "Int32"},   {&typeid(uint32_t), "UInt32"}, {&typeid(int64_t), "Int64"},
            {&typeid(uint64_t), "UInt64"}, {&typeid(int16_t), "Int16"},   {&typeid(uint16_t), "UInt16"},
            {&typeid(uint8_t), "Byte"},    {&typeid(int8_t), "SByte"},    {&typeid(bool), "Boolean"},
            {&typeid(float), "Single"},    {&typeid(double), "Double"},   {&typeid(char16_t), "Char"},
            {&typeid(String), "String"}};
        for (const auto& [type_id, name] : names)
            if (*type_id == t) return String(name);
    }
    if (const TypeInfo* info = type_registry::find(t)) return info->name;
    if (type->kind == ValueKind::List)
        return type->is_array ? get_plain_type_name(type->element_ops()) + "[]" : String("List`1");
    return CommonLib::plain_type_name(*type->type);
}

String get_display_name(const ValueOps* type) {
    if (!type) return String("null");
    // The steps of a registered type's display name: its DisplayName, its TagAttribute display name, its
    // own name, or "<" + the names of its generic arguments + ">".
    if (const TypeInfo* info = type_registry::find(type->record_type ? *type->record_type : *type->type))
        return reflection::get_display_name(info);
    if (type->kind == ValueKind::List && !type->is_array)
        return "<" + get_plain_type_name(type->element_ops()) + ">";
    if (type->is_dictionary)
        return "<" + get_plain_type_name(type->key_ops()) + "," + get_plain_type_name(type->value_ops()) + ">";
    return get_plain_type_name(type);
}

String value_to_text(const Value& v) {
    using namespace CommonLib::utils;
    if (v.IsNull()) return String("null");
    const std::type_info& t = *v.ops->type;
    const std::any& a = v.value;
    switch (v.kind()) {
        case ValueKind::Text:
            return std::any_cast<const String&>(a);
        case ValueKind::Primitive:
            if (t == typeid(bool)) return String(std::any_cast<bool>(a) ? "True" : "False");
            if (t == typeid(int32_t)) return to_string(std::any_cast<int32_t>(a));
            if (t == typeid(uint32_t)) return to_string(std::any_cast<uint32_t>(a));
            if (t == typeid(int64_t)) return to_string(std::any_cast<int64_t>(a));
            if (t == typeid(uint64_t)) return String(std::to_string(std::any_cast<uint64_t>(a)));
            if (t == typeid(uint8_t)) return to_string(std::any_cast<uint8_t>(a));
            if (t == typeid(int8_t)) return to_string(static_cast<int32_t>(std::any_cast<int8_t>(a)));
            if (t == typeid(int16_t)) return to_string(static_cast<int32_t>(std::any_cast<int16_t>(a)));
            if (t == typeid(uint16_t)) return to_string(static_cast<int32_t>(std::any_cast<uint16_t>(a)));
            if (t == typeid(float)) return to_string(std::any_cast<float>(a));
            if (t == typeid(double)) return to_string(std::any_cast<double>(a));
            if (t == typeid(char16_t))
                return String::from_utf16(std::u16string(1, std::any_cast<char16_t>(a)));
            break;
        case ValueKind::Enum: {
            // An undeclared value shows its number, as the enumeration's own text form does.
            const int64_t n = v.ops->enum_to_int(a);
            const std::string_view name = v.ops->enum_info()->name_of(static_cast<int32_t>(n));
            return name.empty() ? to_string(n) : String(name);
        }
        default:
            break;
    }
    if (v.ops->own_text) return v.ops->own_text(a);
    if (v.ops->view) return String(v.ops->view()->full_name);
    if (const TypeInfo* info = type_registry::find(t)) return info->full_name;
    return CommonLib::plain_type_name(t);
}

// ---- collections ----------------------------------------------------------------------------------------

int32_t get_collection_count(const Value& value) {
    if (value.is_list()) return value.ops->count(value.value);
    if (!value.IsNull() && value.ops->is_dictionary) return value.ops->dictionary_count(value.value);
    return 0;
}

Value create_list_instance(const ValueOps* list_type, int32_t n) {
    return Value(list_type->create(n), list_type);
}

Value create_list(const ValueOps* list_type, const Value& source) {
    const int32_t n = get_collection_count(source);
    std::any out = list_type->create(n);
    const ValueOps* element_type = list_type->element_ops();
    for (int32_t i = 0; i < n; ++i) {
        const Value e(source.ops->element(source.value, i), source.ops->element_ops());
        if (list_type->is_array)
            list_type->set_element(out, i, convert_to(e, element_type));
        else
            out = list_type->insert(out, i, convert_to(e, element_type));
    }
    return Value(out, list_type);
}

Value insert_element(const Value& list, const ValueOps* list_type, int32_t index, const Value& value) {
    const int32_t count = get_collection_count(list);
    if (index < 0) index = index + count + 1;
    const std::any held = list.IsNull() ? std::any() : list.value;
    return Value(list_type->insert(held, index, convert_to(value, list_type->element_ops())), list_type);
}

Value remove_element(const Value& list, const ValueOps* list_type, int32_t index) {
    if (list.IsNull()) CommonLib::throw_null_reference();
    const int32_t count = get_collection_count(list);
    if (index < 0) index = index + count;
    return Value(list_type->remove(list.value, index), list_type);
}

namespace {
void collect_children(const Value& v, const std::type_info& type, std::vector<std::any>& out) {
    if (v.IsNull()) return;
    if (v.ops->upcast) {
        std::any as_type;
        if (v.ops->upcast(v.value, type, as_type)) out.push_back(std::move(as_type));
    } else if (*v.ops->type == type) {
        out.push_back(v.value);
    }
    if (v.is_list()) {
        const int32_t n = v.ops->count(v.value);
        for (int32_t i = 0; i < n; ++i)
            collect_children(Value(v.ops->element(v.value, i), v.ops->element_ops()), type, out);
    } else if (v.is_record()) {
        Value copy = v;
        for (const MemberView& m : v.view()->members) collect_children(get_member_value(m, copy), type, out);
    }
}
}  // namespace

std::vector<std::any> find_children(const Value& object, const std::type_info& type) {
    std::vector<std::any> out;
    collect_children(object, type, out);
    return out;
}

// ---- value paths ----------------------------------------------------------------------------------------

Value get_value_at_id(const Value& object, const String& step) {
    if (is_blank(step)) return object;
    if (object.IsNull()) return Value();
    if (object.is_list()) {
        const int32_t count = object.ops->count(object.value);
        if (count == 0) return Value();
        int32_t index = CommonLib::utils::parse_int32(step);
        if (index < 0) index = 0;
        if (index > count - 1) index = count - 1;
        return Value(object.ops->element(object.value, index), object.ops->element_ops());
    }
    const MemberView* m = get_member_by_name(object, step);
    if (!m) return Value();
    Value copy = object;
    return get_member_value(*m, copy);
}

Value get_value_at_path(const Value& object, const String& path) {
    if (is_blank(path)) return object;
    Value current = object;
    for (const String& step : split_steps(path)) current = get_value_at_id(current, step);
    return current;
}

void get_object_and_type_at_id(Value& object, const ValueOps*& type, const String& step) {
    if (!object.IsNull()) type = object.ops;
    if (is_blank(step) || !type) return;
    if (!object.IsNull()) {
        object = get_value_at_id(object, step);
        if (!object.IsNull()) {
            type = object.ops;
            return;
        }
    }
    if (type->kind == ValueKind::List) {
        type = type->element_ops();
    } else {
        const MemberView* m = get_member_by_name(type, step);
        type = m ? m->ops() : nullptr;
    }
}

const ValueOps* get_type_at_path(const Value& object, const ValueOps* type, const String& path) {
    if (is_blank(path)) return type;
    Value current = object;
    for (const String& step : split_steps(path)) get_object_and_type_at_id(current, type, step);
    return type;
}

namespace {
// Writes at one step; `written` tells whether anything was written.
Value set_value_at_id(const Value& object, const String& step, const Value& value, bool& written) {
    written = false;
    if (object.IsNull()) return Value();
    if (object.is_list()) {
        const int32_t index = step.IsNull() ? 0 : CommonLib::utils::parse_int32(step);
        const int32_t count = object.ops->count(object.value);
        if (index < count) {
            object.ops->set_element(object.value, index, convert_to(value, object.ops->element_ops()));
            written = true;
        } else {
            CommonLib::utils::log_write_line(
                String("Reflection"),
                "Trying to write item outside of list: " + get_display_name(object.ops) + ">" +
                    CommonLib::utils::to_string(index),
                LogImportanceEnum::error);
        }
        return object;
    }
    const MemberView* m = get_member_by_name(object, step);
    if (!m) return Value();
    Value result = object;
    set_member_value(*m, result, value);
    written = true;
    return result;
}
}  // namespace

Value set_value_at_id(const Value& object, const String& step, const Value& value) {
    bool written = false;
    return set_value_at_id(object, step, value, written);
}

Value set_value_at_path(const Value& root, const String& path, const Value& value) {
    if (is_blank(path)) return value;
    const std::vector<String> steps = split_steps(path);
    std::vector<Value> objects;
    objects.push_back(root);
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        objects.push_back(get_value_at_id(objects.back(), steps[i]));
    Value written_value = value;
    for (size_t i = steps.size(); i-- > 0;) {
        bool written = false;
        const Value parent = set_value_at_id(objects[i], steps[i], written_value, written);
        // A step that wrote nothing (an absent object, an unknown member, an index beyond a list) must not
        // be written back as absent into the objects above it: the root stays as it was.
        if (!written) return root;
        written_value = parent;
    }
    return written_value;
}

String append_value_path(const String& a, const String& b) {
    if (is_blank(a)) return b.IsNull() ? String("") : b;
    if (is_blank(b)) return a.IsNull() ? String("") : a;
    return a + "." + b;
}

String find_object_and_get_value_path(const Value& root, const Value& target, const String& suffix) {
    if (!root.IsNull() && !target.IsNull() && root.identity() && root.identity() == target.identity())
        return suffix;
    if (root.IsNull()) return String();
    if (root.is_list()) {
        const int32_t n = root.ops->count(root.value);
        for (int32_t i = 0; i < n; ++i) {
            const String hit = find_object_and_get_value_path(
                Value(root.ops->element(root.value, i), root.ops->element_ops()), target, suffix);
            if (!hit.IsNull()) return append_value_path(CommonLib::utils::to_string(i), hit);
        }
        return String();
    }
    if (root.is_record()) {
        Value copy = root;
        for (const MemberView& m : root.view()->members) {
            const String hit = find_object_and_get_value_path(get_member_value(m, copy), target, suffix);
            if (!hit.IsNull()) return append_value_path(String(m.name), hit);
        }
    }
    return String();
}

String get_value_path(const List<String>& steps, int32_t count_adjustment) {
    const int32_t count = steps.count_or_zero();
    if (count == 0 || count + count_adjustment <= 0) return String("");
    std::string out;
    for (int32_t i = 0; i < count + count_adjustment; ++i) {
        if (i > 0) out += '.';
        out += steps[i].str();
    }
    return String(out);
}

String get_value_path(const List<IdValuePair_s>& steps, int32_t count_adjustment) {
    List<String> ids = List<String>::New();
    for (const IdValuePair_s& p : steps) ids.Add(p.id);
    return get_value_path(steps.IsNull() ? List<String>() : ids, count_adjustment);
}

Array<IdValuePair_s> get_id_value_pair_array(const Value& object, const String& path) {
    if (is_blank(path) || object.IsNull()) return Array<IdValuePair_s>::New(0);
    const std::vector<String> steps = split_steps(path);
    Array<IdValuePair_s> out = Array<IdValuePair_s>::New(static_cast<int32_t>(steps.size()));
    Value current = object;
    for (size_t i = 0; i < steps.size(); ++i) {
        current = get_value_at_id(current, steps[i]);
        out[static_cast<int32_t>(i)] = IdValuePair_s{steps[i], current};
    }
    return out;
}

}  // namespace StoneFinchGames::TheGame::reflection
