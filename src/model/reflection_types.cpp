#include "model/reflection_types.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "core/exceptions.h"

namespace StoneFinchGames::TheGame::reflection {

using CommonLib::IndexOutOfRangeException;
using CommonLib::InvalidOperationException;

// ---- value kinds ----------------------------------------------------------------------------------------

bool is_root_type(const ValueOps*) {
    return false;
}

bool is_primitive(const ValueOps* t) {
    return t && (t->kind == ValueKind::Primitive || t->kind == ValueKind::Text || t->kind == ValueKind::Enum);
}

bool is_class(const ValueOps* t) {
    return t && t->kind == ValueKind::ClassRecord && !t->pair_ops;  // a keyed pair list is a collection
}

bool is_struct(const ValueOps* t) {
    return t && t->kind == ValueKind::StructRecord;
}

bool is_record(const ValueOps* t) {
    return is_class(t) || is_struct(t);
}

bool is_collection(const ValueOps* t) {
    return is_list(t) || is_dictionary(t) || (t && t->pair_ops);
}

bool is_list(const ValueOps* t) {
    return t && t->kind == ValueKind::List;
}

bool is_dictionary(const ValueOps* t) {
    return t && t->is_dictionary;
}

bool is_list(const Value& object) {
    if (object.IsNull()) CommonLib::throw_null_reference();
    return is_list(object.ops);
}

bool is_dictionary(const Value& object) {
    if (object.IsNull()) CommonLib::throw_null_reference();
    return is_dictionary(object.ops);
}

namespace {

bool is_blank(const String& s) {
    return String::IsNullOrWhiteSpace(s);
}

bool same_type(const ValueOps* a, const ValueOps* b) {
    return a == b || (a && b && *a->type == *b->type);
}

// The record inside `object` seen as `type` (the object's type or one of its record bases); `holder`
// keeps the upcast reference alive. Null when the object is not of that type.
void* record_as(const Value& object, const ValueOps* type, std::any& holder) {
    if (object.IsNull() || !type->object) return nullptr;
    if (same_type(object.ops, type)) {
        holder = object.value;
    } else if (!object.ops->upcast || !object.ops->upcast(object.value, *type->record_type, holder)) {
        return nullptr;
    }
    return type->object(holder);
}

int32_t count_of(const Value& v) {
    if (v.IsNull()) return 0;
    if (v.is_list()) return v.ops->count(v.value);
    if (v.ops->is_dictionary) return v.ops->dictionary_count(v.value);
    if (v.ops->pair_count) return v.ops->pair_count(v.value);
    return 0;
}

// Absent, the empty text, or an empty collection.
bool is_null_or_empty_value(const Value& v) {
    if (v.IsNull()) return true;
    if (v.kind() == ValueKind::Text) return v.as<String>().Length() == 0;
    if (is_collection(v.ops)) return count_of(v) == 0;
    return false;
}

// The table cache: reads take a shared lock; a table is built outside any lock, so racing first uses
// may build one twice, and the first one stored is the one every caller gets.
struct TypeCache {
    std::shared_mutex mutex;
    std::unordered_map<const ValueOps*, std::unique_ptr<const Type_s>> by_type;
};
TypeCache& type_cache() {
    static TypeCache c;
    return c;
}

void add_to_tables(Type_s& t, Member_s m) {
    if (m.memberInfo->flags & CommonLib::member_yaml) t.yamlMemberArray.push_back(m);
    t.memberArray.push_back(std::move(m));
}

std::unique_ptr<Type_s> build_type(const ValueOps* type) {
    auto t = std::make_unique<Type_s>();
    t->type = type;
    const Value default_object = create_instance(type);
    const RecordView* view = type->view ? type->view() : nullptr;
    if (view) {
        // The base's table already holds its own bases' members, in the same order as the leading
        // members of this view; those members keep the base's defaults and counters.
        size_t own_start = 0;
        if (type->base_ops) {
            const Type_s& base = get_cached_type(type->base_ops());
            own_start = base.memberArray.size();
            for (size_t i = 0; i < own_start && i < view->members.size(); ++i) {
                Member_s m = base.memberArray[i];
                m.memberInfo = &view->members[i];
                add_to_tables(*t, std::move(m));
            }
        }
        std::any holder;
        void* object = record_as(default_object, type, holder);
        for (size_t i = own_start; i < view->members.size(); ++i) {
            const MemberView& mv = view->members[i];
            Member_s m;
            m.memberInfo = &mv;
            if (object) m.defaultValue = Value(mv.get(object), mv.ops());
            m.dynamicInfo = std::make_shared<MemberDynamicInfo>();
            add_to_tables(*t, std::move(m));
        }
    }
    t->memberByName = Dictionary<String, Member_s>::New();
    for (const Member_s& m : t->memberArray) t->memberByName.set(m.Name(), m);
    for (const Member_s& m : t->memberArray) {
        const MemberAttributes* a = m.memberInfo->attributes;
        if (!a || !a->previous_names) continue;
        for (size_t i = 0; i < a->previous_names->count(); ++i) {
            const String name(a->previous_names->_previousNameArray[i]);
            t->memberByName.TryAdd(name, m);
        }
    }
    return t;
}

}  // namespace

// ---- Member_s -------------------------------------------------------------------------------------------

std::optional<CommonLib::TagAttribute> Member_s::GetTagAttribute() const {
    return get_custom_attribute<CommonLib::TagAttribute>(memberInfo);
}

String Member_s::DisplayName() const {
    const char* display =
        memberInfo && memberInfo->attributes ? memberInfo->attributes->display_name : nullptr;
    if (display && !is_blank(String(display))) return String(display);
    return Name();
}

bool Member_s::IsList() const {
    return is_list(Type());
}

String Member_s::CustomGUIName() const {
    std::optional<CommonLib::CustomGUIAttribute> a =
        get_custom_attribute<CommonLib::CustomGUIAttribute>(memberInfo);
    return a ? a->Name() : String();
}

Value Member_s::get_value(const Value& object) const {
    if (object.IsNull()) CommonLib::throw_null_reference();
    if (!memberInfo) throw InvalidOperationException("The member is empty.");
    return get_member_value(*memberInfo, const_cast<Value&>(object));
}

void Member_s::set_value(Value& object, const Value& value) const {
    if (object.IsNull()) CommonLib::throw_null_reference();
    if (!memberInfo) throw InvalidOperationException("The member is empty.");
    set_member_value(*memberInfo, object, value);
}

void Member_s::increment_dynamic_count() const {
    if (dynamicInfo) ++dynamicInfo->count;
}

int32_t Member_s::get_dynamic_count() const {
    return dynamicInfo ? dynamicInfo->count : 0;
}

bool Member_s::is_default_value(const Value& value) const {
    const Value& d = defaultValue;
    if (value.IsNull() && d.IsNull()) return true;
    const ValueOps* type = Type();
    if (type && type->asset_path) {
        // A reference that names an asset is never default.
        auto path_blank = [](const Value& v) {
            return v.IsNull() || v.ops->asset_path(v.value).Length() == 0;
        };
        return path_blank(value) && path_blank(d);
    }
    if (!value.IsNull() && !d.IsNull() && same_type(value.ops, d.ops) && value.ops->equals &&
        value.ops->equals(value.value, d.value))
        return true;
    if (type && type->kind == ValueKind::Text && is_null_or_empty_value(value) && is_null_or_empty_value(d))
        return true;
    if ((is_list(type) || (type && type->pair_ops)) && count_of(value) == 0 && count_of(d) == 0) return true;
    if (is_record(type) || (type && type->pair_ops)) return deep_equals_values(value, d);
    return false;
}

// ---- tables ---------------------------------------------------------------------------------------------

Member_s Type_s::get_member_by_name(const String& name) const {
    Member_s m;
    if (!memberByName.IsNull() && !name.IsNull()) memberByName.TryGetValue(name, m);
    return m;
}

const std::vector<Member_s>& emptyMemberArray() {
    static const std::vector<Member_s> empty;
    return empty;
}

const Type_s& get_cached_type(const ValueOps* type) {
    if (!type) CommonLib::throw_null_reference();
    TypeCache& cache = type_cache();
    {
        std::shared_lock lock(cache.mutex);
        auto it = cache.by_type.find(type);
        if (it != cache.by_type.end()) return *it->second;
    }
    std::unique_ptr<Type_s> built = build_type(type);
    std::unique_lock lock(cache.mutex);
    auto [it, inserted] = cache.by_type.emplace(type, std::move(built));
    return *it->second;
}

const std::vector<Member_s>& get_member_array(const ValueOps* type, bool yaml) {
    if (!type) return emptyMemberArray();
    const Type_s& t = get_cached_type(type);
    return yaml ? t.yamlMemberArray : t.memberArray;
}

const std::vector<Member_s>& get_member_array(const Value& object, bool yaml) {
    return object.IsNull() ? emptyMemberArray() : get_member_array(object.ops, yaml);
}

Member_s find_member(const ValueOps* type, const String& name) {
    if (!type) return Member_s();
    return get_cached_type(type).get_member_by_name(name);
}

Member_s find_member(const Value& object, const String& name) {
    return object.IsNull() ? Member_s() : find_member(object.ops, name);
}

Member_s get_member_by_tag(const Value& object, int32_t tag) {
    const std::vector<Member_s>& members = get_member_array(object, false);
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->Tag() == tag) return *it;
    return Member_s();
}

void editor_initialize(const Value&) {}

bool is_default_value(const Value& object, const ValueOps* type) {
    if (object.IsNull() || !same_type(object.ops, type)) return false;
    for (const Member_s& m : get_cached_type(type).memberArray)
        if (!m.is_default_value(m.get_value(object))) return false;
    return true;
}

// ---- instantiation and collections ----------------------------------------------------------------------

namespace {
// The first instantiable class usable as the abstract class record `type`: the registry's order when the
// registry has one (the game's own types), else the first concrete class of its table of subtypes.
Value make_first_derived(const ValueOps* type) {
    if (const TypeInfo* info = type_registry::find(*type->record_type)) {
        for (const TypeInfo* d : get_instantiable_derived_class_array(info))
            if (d->value_ops_fn && d->value_ops_fn()->make)
                return Value(d->value_ops_fn()->make(), d->value_ops_fn());
    }
    std::any made = type->make_derived ? type->make_derived() : std::any();
    if (!made.has_value()) CommonLib::throw_index_out_of_range();
    return Value(std::move(made), type);
}
}  // namespace

Value create_instance(const ValueOps* type, const Value& template_object) {
    if (!type) CommonLib::throw_null_reference();
    Value out;
    if (type->kind == ValueKind::Text)
        out = Value(std::any(String("")), type);
    else if (type->kind == ValueKind::ClassRecord && !type->make)
        out = make_first_derived(type);
    else if (type->kind == ValueKind::List)
        out = Value(type->create(0), type);
    else if (type->make)
        out = Value(type->make(), type);
    else
        out = Value(type->default_value(), type);
    if (template_object.IsNull() || !out.is_record()) return out;
    const Type_s& target = get_cached_type(out.ops);
    for (const Member_s& m : get_member_array(template_object, false)) {
        const Member_s to = target.get_member_by_name(m.Name());
        if (to.IsNull() || *to.memberInfo->type != *m.memberInfo->type) continue;
        set_member_value(*to.memberInfo, out, m.get_value(template_object));
    }
    return out;
}

const ValueOps* get_collection_element_type(const ValueOps* type) {
    if (is_list(type)) return type->element_ops();
    if (is_dictionary(type)) return type->value_ops();
    if (type && type->pair_ops) return type->pair_ops();  // a keyed pair list holds KeyValue_s pairs
    throw InvalidOperationException("Operation is not valid due to the current state of the object.");
}

const ValueOps* get_collection_element_type(const Value& object) {
    return object.IsNull() ? nullptr : get_collection_element_type(object.ops);
}

const ValueOps* get_collection_element_key_type(const ValueOps* type) {
    return is_dictionary(type) ? type->key_ops() : nullptr;
}

bool can_be_cast_to(const ValueOps* a, const ValueOps* b) {
    if (!a || !b) return false;
    for (const ValueOps* t = a; t; t = t->base_ops ? t->base_ops() : nullptr)
        if (same_type(t, b)) return true;
    return false;
}

String get_display_name(const Value& object) {
    if (object.IsNull()) return String("null");
    if (object.ops->object_name) return object.ops->object_name(object.value);
    if (object.is_record())
        if (const TypeInfo* info = type_registry::find(*object.ops->record_type))
            return get_display_name(info);
    return get_display_name(object.ops);
}

bool deep_equals_values(const Value& a, const Value& b) {
    if (is_null_or_empty_value(a)) return is_null_or_empty_value(b);
    if (is_null_or_empty_value(b)) return false;
    if (!same_type(a.ops, b.ops)) return false;
    // Lists element by element, keyed pair lists pair by pair.
    const auto elements_equal = [&](const ValueOps* e, auto element_of) {
        const int32_t n = count_of(a);
        if (n != count_of(b)) return false;
        for (int32_t i = 0; i < n; ++i)
            if (!deep_equals_values(Value(element_of(a, i), e), Value(element_of(b, i), e))) return false;
        return true;
    };
    if (a.is_list())
        return elements_equal(a.ops->element_ops(),
                              [](const Value& v, int32_t i) { return v.ops->element(v.value, i); });
    if (a.ops->pair_ops)
        return elements_equal(a.ops->pair_ops(),
                              [](const Value& v, int32_t i) { return v.ops->pair_element(v.value, i); });
    if (a.is_record()) {
        if (a.identity() && a.identity() == b.identity()) return true;
        for (const MemberView& m : a.view()->members) {
            Value& ma = const_cast<Value&>(a);
            Value& mb = const_cast<Value&>(b);
            if (!deep_equals_values(get_member_value(m, ma), get_member_value(m, mb))) return false;
        }
        return true;
    }
    return a.ops->equals ? a.ops->equals(a.value, b.value) : a.identity() == b.identity();
}

}  // namespace StoneFinchGames::TheGame::reflection
