#include "model/type_info.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "model/model_keys.h"
#include "model/record_model.h"
#include "model/type_names.h"

namespace StoneFinchGames::TheGame {

namespace {
struct Registry {
    std::atomic<size_t> count{0};
    std::mutex mutex;
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> by_type;
};
Registry& registry() {
    static Registry r;
    return r;
}

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
    return s;
}

// The generic definition's name without its "`n" arity suffix.
std::string strip_arity(std::string_view s) {
    const size_t tick = s.find('`');
    return std::string(tick == std::string_view::npos ? s : s.substr(0, tick));
}
}  // namespace

const TypeInfo* Object::runtime_type() const {
    if (!ptr || !type) return nullptr;
    if (type->is_class() && type->dynamic_type) {
        const TypeInfo* t = type_registry::find(type->dynamic_type(ptr.get()));
        return t ? t : type;
    }
    return type;
}

std::vector<std::pair<int32_t, const TypeInfo*>> TypeInfo::subtypes() const {
    std::vector<std::pair<int32_t, const TypeInfo*>> out;
    for (const auto& [tag, fn] : subtype_fns) out.emplace_back(tag, fn());
    return out;
}

std::vector<const TypeInfo*> TypeInfo::type_arguments() const {
    std::vector<const TypeInfo*> out;
    for (auto fn : type_argument_fns) out.push_back(fn());
    return out;
}

bool TypeInfo::derives_from(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == other) return true;
    return false;
}

String TypeInfo::key_name() const {
    std::string s = replace_all(name_path.str(), "+", "::");
    if (is_generic()) {
        s = strip_arity(s) + "<";
        bool first = true;
        for (const TypeInfo* a : type_arguments()) {
            if (!first) s += ", ";
            first = false;
            s += a->key_name().str();
        }
        s += ">";
    }
    return String(s);
}

int32_t TypeInfo::own_key() const {
    int32_t k = cached_own_key.load(std::memory_order_acquire);
    if (k == -2) {
        k = model_keys::key_of_name(key_name().view());
        cached_own_key.store(k, std::memory_order_release);
    }
    return k;
}

namespace detail {
void register_core_types();
}

namespace {
// The built-in types and the model's own types register on first use of the registry, before any lookup can
// miss them: a lookup gives the same answer on every call.
void ensure_core_types() {
    static std::once_flag once;
    std::call_once(once, [] {
        primitive_type_info<String>();
        primitive_type_info<int32_t>();
        primitive_type_info<uint32_t>();
        primitive_type_info<bool>();
        primitive_type_info<int64_t>();
        primitive_type_info<uint64_t>();
        primitive_type_info<float>();
        primitive_type_info<double>();
        primitive_type_info<uint8_t>();
        primitive_type_info<int16_t>();
        primitive_type_info<uint16_t>();
        detail::register_core_types();
    });
}
}  // namespace

namespace type_registry {
void add(const TypeInfo* info) {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.by_type.emplace(info->cpp_type, info).second) {
        r.all.push_back(info);
        r.count.store(r.all.size(), std::memory_order_release);
    }
}
size_t count() {
    ensure_core_types();
    return registry().count.load(std::memory_order_acquire);
}
const TypeInfo* find(const std::type_info& t) {
    ensure_core_types();
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.by_type.find(std::type_index(t));
    return it == r.by_type.end() ? nullptr : it->second;
}
std::vector<const TypeInfo*> all() {
    ensure_core_types();
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.all;
}
}  // namespace type_registry

namespace detail {
void set_type_names(TypeInfo& info, const char* full_name) {
    const std::string_view f(full_name);
    size_t stop = f.find_first_of("+`");
    if (stop == std::string_view::npos) stop = f.size();
    const size_t dot = f.rfind('.', stop);
    info.full_name = String(f);
    info.namespace_name = dot == std::string_view::npos ? String("") : String(f.substr(0, dot));
    info.name_path = String(dot == std::string_view::npos ? f : f.substr(dot + 1));
    const std::string_view np = info.name_path.view();
    const size_t plus = np.rfind('+');
    info.name = String(plus == std::string_view::npos ? np : np.substr(plus + 1));
}

void throw_unbox_cast(const TypeInfo* from, const TypeInfo* to) {
    record_io::throw_invalid_cast(from ? from->full_name : String("null"),
                                  to ? to->full_name : String("null"));
}

const TypeInfo* int32_type_info() {
    return primitive_type_info<int32_t>();
}
}  // namespace detail

namespace {
template <class T>
const TypeInfo* make_primitive(const char* full_name) {
    static const TypeInfo* const info = [full_name] {
        auto* i = new TypeInfo();
        i->cpp_type = typeid(T);
        detail::set_type_names(*i, full_name);
        i->kind = std::is_same_v<T, String> ? TypeKind::Class : TypeKind::Primitive;
        type_registry::add(i);
        return i;
    }();
    return info;
}
}  // namespace

template <>
const TypeInfo* primitive_type_info<String>() {
    return make_primitive<String>("System.String");
}
template <>
const TypeInfo* primitive_type_info<int32_t>() {
    return make_primitive<int32_t>("System.Int32");
}
template <>
const TypeInfo* primitive_type_info<uint32_t>() {
    return make_primitive<uint32_t>("System.UInt32");
}
template <>
const TypeInfo* primitive_type_info<bool>() {
    return make_primitive<bool>("System.Boolean");
}
template <>
const TypeInfo* primitive_type_info<int64_t>() {
    return make_primitive<int64_t>("System.Int64");
}
template <>
const TypeInfo* primitive_type_info<uint64_t>() {
    return make_primitive<uint64_t>("System.UInt64");
}
template <>
const TypeInfo* primitive_type_info<float>() {
    return make_primitive<float>("System.Single");
}
template <>
const TypeInfo* primitive_type_info<double>() {
    return make_primitive<double>("System.Double");
}
template <>
const TypeInfo* primitive_type_info<uint8_t>() {
    return make_primitive<uint8_t>("System.Byte");
}
template <>
const TypeInfo* primitive_type_info<int16_t>() {
    return make_primitive<int16_t>("System.Int16");
}
template <>
const TypeInfo* primitive_type_info<uint16_t>() {
    return make_primitive<uint16_t>("System.UInt16");
}

namespace reflection {

namespace {

// The game's own types: the registered records and enumerations, not the built-in types, the collections of
// the runtime (List, Dictionary, arrays) or constructed generic instances.
bool is_own_type(const TypeInfo* t) {
    return t->kind != TypeKind::Primitive && t->cpp_type != std::type_index(typeid(String)) && !t->is_generic() &&
           t->namespace_name != "System" && !t->namespace_name.StartsWith("System.");
}

// The set of types is fixed for the run: taken once, on first use, after every type reachable from the
// registered ones (bases, subtypes, type arguments) has registered too.
const std::vector<const TypeInfo*>& own_types() {
    static const std::vector<const TypeInfo*> types = [] {
        size_t walked = 0;
        for (std::vector<const TypeInfo*> all = type_registry::all(); walked < all.size();
             all = type_registry::all()) {
            for (; walked < all.size(); ++walked) {
                static_cast<void>(all[walked]->base());
                static_cast<void>(all[walked]->subtypes());
                static_cast<void>(all[walked]->type_arguments());
            }
        }
        std::vector<const TypeInfo*> out;
        for (const TypeInfo* t : type_registry::all())
            if (is_own_type(t)) out.push_back(t);
        return out;
    }();
    return types;
}

const std::vector<const TypeInfo*>& own_classes() {
    static const std::vector<const TypeInfo*> classes = [] {
        std::vector<const TypeInfo*> out;
        for (const TypeInfo* t : own_types())
            if (t->kind == TypeKind::Class) out.push_back(t);
        return out;
    }();
    return classes;
}

// A per-key cache filled on first use; an absent result is kept like any other.
template <class Key, class Value>
class Cache {
public:
    template <class Compute>
    Value get(const Key& key, Compute compute) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = map_.find(key);
            if (it != map_.end()) return it->second;
        }
        Value v = compute();
        std::lock_guard<std::mutex> lock(mutex_);
        return map_.emplace(key, std::move(v)).first->second;
    }

private:
    std::mutex mutex_;
    std::unordered_map<Key, Value> map_;
};

// Array types: named after their element ("System.Int32[]"), made on request and never registered (the
// runtime's arrays are not types of the game). The element of each is kept here.
struct ArrayTypes {
    std::mutex mutex;
    std::unordered_map<const TypeInfo*, const TypeInfo*> array_by_element;
    std::unordered_map<const TypeInfo*, const TypeInfo*> element_by_array;
};
// Array types live as long as the registry's own entries: they are handed out for the whole run.
ArrayTypes& array_types() {
    static ArrayTypes* const a = new ArrayTypes();
    return *a;
}
const TypeInfo* element_of_array(const TypeInfo* type) {
    auto& a = array_types();
    std::lock_guard<std::mutex> lock(a.mutex);
    auto it = a.element_by_array.find(type);
    return it == a.element_by_array.end() ? nullptr : it->second;
}

}  // namespace

const TypeInfo* make_array_type(const TypeInfo* element) {
    auto& a = array_types();
    std::lock_guard<std::mutex> lock(a.mutex);
    auto it = a.array_by_element.find(element);
    if (it != a.array_by_element.end()) return it->second;
    auto* info = new TypeInfo();
    info->cpp_type = typeid(void);
    info->full_name = element->full_name + "[]";
    info->namespace_name = element->namespace_name;
    info->name_path = element->name_path + "[]";
    info->name = element->name + "[]";
    info->kind = TypeKind::Class;
    a.array_by_element.emplace(element, info);
    a.element_by_array.emplace(info, element);
    return info;
}

const TypeInfo* get_array_element_type(const TypeInfo* type) {
    return element_of_array(type);
}

std::vector<const TypeInfo*> get_all_types_array() {
    return own_types();
}

std::vector<const TypeInfo*> get_all_classes_array() {
    return own_classes();
}

String get_full_name_without_namespace(const TypeInfo* type, bool nested_types_yaml_mode,
                                       bool type_name_alias) {
    std::string s = type->name_path.str();
    if (type_name_alias) {
        if (s == "String")
            s = "string";
        else if (s == "Int32")
            s = "int";
        else if (s == "UInt32")
            s = "uint";
    }
    s = replace_all(s, "+", nested_types_yaml_mode ? ".." : ".");
    if (!type->is_generic()) return String(s);
    std::string out = strip_arity(s) + "<";
    bool first = true;
    for (const TypeInfo* a : type->type_arguments()) {
        if (!first) out += ",";
        first = false;
        out += get_full_name_without_namespace(a, nested_types_yaml_mode, type_name_alias).str();
    }
    return String(out + ">");
}

String get_nice_full_name(const TypeInfo* type) {
    if (const TypeInfo* element = element_of_array(type))
        return "System.Array <" + get_nice_full_name(element) + ">";
    if (!type->is_generic()) return String(replace_all(type->full_name.str(), "+", ".."));
    std::string def = type->full_name.str();
    def = replace_all(def.substr(0, def.size() >= 2 ? def.size() - 2 : 0), "+", "..");
    std::string out = def + " <";
    bool first = true;
    for (const TypeInfo* a : type->type_arguments()) {
        if (!first) out += ", ";
        first = false;
        out += get_nice_full_name(a).str();
    }
    return String(out + ">");
}

const TypeInfo* get_type_by_full_name(const String& name) {
    static Cache<std::string, const TypeInfo*> type_by_full_name;
    return type_by_full_name.get(name.str(), [&]() -> const TypeInfo* {
        for (const TypeInfo* t : own_types())
            if (t->full_name == name) return t;
        return nullptr;
    });
}

const TypeInfo* get_type_by_full_name_without_namespace(const String& name) {
    static Cache<std::string, const TypeInfo*> type_by_full_name_without_namespace;
    const TypeInfo* found = type_by_full_name_without_namespace.get(name.str(), [&]() -> const TypeInfo* {
        for (const TypeInfo* t : own_types())
            if (get_full_name_without_namespace(t, true, false) == name) return t;
        return nullptr;
    });
    if (!found) throw CommonLib::Exception("Can not find type " + name);
    return found;
}

const TypeInfo* get_topmost_base_type(const TypeInfo* type) {
    const TypeInfo* t = type;
    while (t && t->base() && t->base()->is_class()) t = t->base();
    return t;
}

std::vector<const TypeInfo*> get_instantiable_derived_class_array(const TypeInfo* type) {
    static Cache<const TypeInfo*, std::vector<const TypeInfo*>> instantiable_derived_class_array_by_type;
    return instantiable_derived_class_array_by_type.get(type, [&] {
        std::vector<const TypeInfo*> out;
        for (const TypeInfo* t : own_classes())
            if (!t->is_abstract && t->derives_from(type)) out.push_back(t);
        return out;
    });
}

std::vector<const TypeInfo*> internal_get_instantiable_derived_class_array(const TypeInfo* type) {
    return get_instantiable_derived_class_array(type);
}

String get_display_name(const TypeInfo* type) {
    if (!type) return String("null");
    // Computed once per type; racing first calls compute the same text and keep one.
    static std::mutex mutex;
    static std::unordered_map<const TypeInfo*, String> name_by_type;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = name_by_type.find(type);
        if (it != name_by_type.end()) return it->second;
    }
    String name = compute_type_name(type);
    std::lock_guard<std::mutex> lock(mutex);
    return name_by_type.emplace(type, name).first->second;
}

String compute_type_name(const TypeInfo* type) {
    if (!type->display_name.IsNull()) return type->display_name;
    if (!type->tag_display_name.IsNull()) return type->tag_display_name;
    if (!type->is_generic()) return type->name;
    std::string out = "<";
    bool first = true;
    for (const TypeInfo* a : type->type_arguments()) {
        if (!first) out += ",";
        first = false;
        out += a->name.str();
    }
    return String(out + ">");
}

}  // namespace reflection
}  // namespace StoneFinchGames::TheGame
