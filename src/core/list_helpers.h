#pragma once
// Generic operations of the `utils` module over growable lists, arrays, DicoLists and hash maps.
//
// Common rules: an absent container behaves as an empty one wherever a query can answer (an empty answer is
// the element type's default: absent for references, zero for numbers); operations that must hand out a
// real element raise IndexOutOfRangeException on an empty container; every random pick draws from the
// generator the caller passes, in a fixed number and order of draws.
//
// A generator is anything with `int32_t get_int()` returning the next raw draw in 0 .. 2147483646 (the game's
// RandomGenerator); the picks use nothing else, so one pick costs exactly the draws stated below.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/array.h"
#include "core/array_helpers.h"
#include "core/dico_list.h"
#include "core/dictionary.h"
#include "core/dynamic_array.h"
#include "core/exceptions.h"
#include "core/list_iterators.h"
#include "core/ptr.h"
#include "core/str.h"
#include "core/value_traits.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

template <class T>
struct AssetRef_s;

template <class G>
concept RandomDrawSource = requires(G& g) {
    { g.get_int() } -> std::convertible_to<int32_t>;
};

namespace utils {

namespace detail {
// (count x s) / 2^31 in 64 bits: a position in [0, count) from one raw draw.
template <RandomDrawSource G>
int32_t draw_position(G& generator, int32_t count) {
    const int64_t s = generator.get_int();
    return static_cast<int32_t>((static_cast<int64_t>(count) * s) >> 31);
}
// The generator's get_int_exclusive(lo, hi) for lo <= hi, from one raw draw.
template <RandomDrawSource G>
int32_t draw_exclusive(G& generator, int32_t lo, int32_t hi) {
    const int64_t s = generator.get_int();
    const int64_t span = static_cast<int64_t>(hi) - static_cast<int64_t>(lo);
    return static_cast<int32_t>(static_cast<int64_t>(lo) + ((s * span) >> 31));
}
// The per-thread list of passing indices of get_random_index_where.
List<int32_t>& temp_index_list();

// An element's Name (the INamed interface); absent elements have none.
template <class T>
bool name_equals(const T& element, const String& name) {
    if constexpr (is_ptr_v<T>) {
        return element && element->Name() == name;
    } else {
        return element.Name() == name;
    }
}
template <class T>
void require_present(const T& element) {
    if constexpr (can_be_absent_v<T>)
        if (is_absent(element)) throw_null_reference();
}
template <class T>
struct is_std_function : std::false_type {};
template <class R, class... A>
struct is_std_function<std::function<R(A...)>> : std::true_type {};
template <class C>
bool is_null_callable(const C& c) {
    if constexpr (std::is_pointer_v<C> || is_std_function<C>::value)
        return !c;
    else
        return false;
}
}  // namespace detail

// ---- Per-thread scratch containers: created once, emptied on every later use ----

template <class T>
void initialize_thread_static_list(List<T>& list, int32_t capacity) {
    if (list.IsNull())
        list = List<T>::New(capacity);
    else
        list.Clear();
}
template <class T>
void initialize_thread_static_list(Ptr<ListOfStruct<T>>& list, int32_t capacity) {
    if (!list)
        list = make<ListOfStruct<T>>(capacity);
    else
        list->clear();
}
// An existing array is reset to defaults and keeps its length (the requested length is then ignored).
template <class T>
void initialize_thread_static_array(Array<T>& arr, int32_t length) {
    if (arr.IsNull()) {
        arr = Array<T>::New(length);
    } else {
        for (T& e : arr) e = T();
    }
}
template <class K, class V>
void initialize_thread_static_dictionary(Dictionary<K, V>& map, int32_t /*capacity*/) {
    if (map.IsNull())
        map = Dictionary<K, V>::New();
    else
        map.Clear();
}

// ---- Queries ----

template <class T>
bool is_empty(const Ptr<ListOfStruct<T>>& list) {
    return !list || list->Count() == 0;
}
template <class T>
bool is_empty(const List<T>& list) {
    return list.count_or_zero() == 0;
}
template <class T>
bool is_empty(const Array<T>& arr) {
    return arr.length_or_zero() == 0;
}
template <class K, class V>
bool is_empty(const Dictionary<K, V>& map) {
    return map.count_or_zero() == 0;
}

template <class T>
int32_t get_count(const List<T>& list) {
    return list.count_or_zero();
}
template <class T>
int32_t get_count(const Array<T>& arr) {
    return arr.length_or_zero();
}
template <class K, class V>
int32_t get_count(const Ptr<DicoList<K, V>>& dico) {
    return dico ? dico->Count() : 0;
}

// The number of elements equal to the value; reference elements must be present.
template <class T>
int32_t get_count(const Array<T>& arr, const T& value) {
    int32_t n = 0;
    for (const T& e : arr) {
        detail::require_present(e);
        if (value_equals(e, value)) ++n;
    }
    return n;
}

template <class T>
T& get_last(const List<T>& list) {
    if (list.Count() == 0) throw_index_out_of_range();
    return list[list.Count() - 1];
}
template <class T>
T& get_last(const Array<T>& arr) {
    return arr[arr.Length() - 1];
}

// The element at count - n (n = 1 is the last); IndexOutOfRangeException outside the container.
template <class T>
T& get_from_end(const List<T>& list, int32_t n) {
    const int32_t i = list.Count() - n;
    if (i < 0 || i >= list.Count()) throw_index_out_of_range();
    return list[i];
}
template <class T>
T& get_from_end(const Array<T>& arr, int32_t n) {
    return arr[arr.Length() - n];
}

template <class T>
T try_get_at(const List<T>& list, int32_t index) {
    if (index < 0 || index >= list.count_or_zero()) return T();
    return list[index];
}
template <class T>
T try_get_at(const Array<T>& arr, int32_t index) {
    if (index < 0 || index >= arr.length_or_zero()) return T();
    return arr[index];
}
template <class T>
bool try_get_at(const List<T>& list, int32_t index, T& element) {
    const bool found = index >= 0 && index < list.count_or_zero();
    element = found ? list[index] : T();
    return found;
}
template <class T>
bool try_get_at(const Array<T>& arr, int32_t index, T& element) {
    const bool found = index >= 0 && index < arr.length_or_zero();
    element = found ? arr[index] : T();
    return found;
}

template <class T>
T try_get_last(const List<T>& list) {
    return try_get_at(list, list.count_or_zero() - 1);
}
template <class T>
T try_get_last(const Array<T>& arr) {
    return try_get_at(arr, arr.length_or_zero() - 1);
}

// try_get_at of count - n; the container must be present.
template <class T>
T try_get_from_end(const List<T>& list, int32_t n) {
    return try_get_at(list, list.Count() - n);
}
template <class T>
T try_get_from_end(const Array<T>& arr, int32_t n) {
    return try_get_at(arr, arr.Length() - n);
}

template <class T>
T try_get_or_clamp_index_at(const List<T>& list, int32_t index) {
    const int32_t n = list.count_or_zero();
    if (n == 0) return T();
    return list[std::clamp(index, 0, n - 1)];
}
template <class T>
T try_get_or_clamp_index_at(const Array<T>& arr, int32_t index) {
    const int32_t n = arr.length_or_zero();
    if (n == 0) return T();
    return arr[std::clamp(index, 0, n - 1)];
}

template <class T>
int32_t index_of(const Array<T>& arr, const T& value) {
    return array::index_of(arr, value);
}
// The list must be present.
template <class T>
int32_t index_of(const List<T>& list, const T& value) {
    const int32_t n = list.Count();
    for (int32_t i = 0; i < n; ++i)
        if (value_equals(list[i], value)) return i;
    return -1;
}
template <class T>
bool contains(const Array<T>& arr, const T& value) {
    return index_of(arr, value) >= 0;
}
// True when some reference's path (an absent path counting as "") equals the text, ordinally.
template <class T>
bool contains(const Array<AssetRef_s<T>>& arr, const String& path) {
    const std::string_view wanted = path.IsNull() ? std::string_view() : path.view();
    for (int32_t i = 0; i < arr.length_or_zero(); ++i) {
        const String& p = arr[i].path;
        if ((p.IsNull() ? std::string_view() : p.view()) == wanted) return true;
    }
    return false;
}

// The first element whose Name equals the name (ordinal), -1 when none.
template <class T>
int32_t index_of_named(const List<T>& list, const String& name) {
    const int32_t n = list.count_or_zero();
    for (int32_t i = 0; i < n; ++i)
        if (detail::name_equals(list[i], name)) return i;
    return -1;
}
template <class T>
int32_t index_of_named(const Array<T>& arr, const String& name) {
    const int32_t n = arr.length_or_zero();
    for (int32_t i = 0; i < n; ++i)
        if (detail::name_equals(arr[i], name)) return i;
    return -1;
}
template <class C>
auto get_named(const C& container, const String& name) {
    return try_get_at(container, index_of_named(container, name));
}
template <class C, class T>
bool try_get_named(const C& container, const String& name, T& element) {
    return try_get_at(container, index_of_named(container, name), element);
}

template <class T, class Test>
int32_t index_where(const List<T>& list, Test&& test) {
    const int32_t n = list.count_or_zero();
    for (int32_t i = 0; i < n; ++i)
        if (test(list[i])) return i;
    return -1;
}
template <class T, class Test>
int32_t index_where(const Array<T>& arr, Test&& test) {
    const int32_t n = arr.length_or_zero();
    for (int32_t i = 0; i < n; ++i)
        if (test(arr[i])) return i;
    return -1;
}
template <class C, class Test>
auto get_where(const C& container, Test&& test) {
    return try_get_at(container, index_where(container, std::forward<Test>(test)));
}
template <class C, class T, class Test>
bool try_get_where(const C& container, Test&& test, T& element) {
    return try_get_at(container, index_where(container, std::forward<Test>(test)), element);
}

// Maps: the first pair in enumeration order that passes, or the default pair.
template <class K, class V, class Test>
bool try_get_where(const Dictionary<K, V>& map, Test&& test, KeyValuePair<K, V>& pair) {
    if (!map.IsNull()) {
        for (const auto& kv : map) {
            if (test(kv)) {
                pair = kv;
                return true;
            }
        }
    }
    pair = KeyValuePair<K, V>{};
    return false;
}
template <class K, class V, class Test>
KeyValuePair<K, V> get_where(const Dictionary<K, V>& map, Test&& test) {
    KeyValuePair<K, V> pair{};
    try_get_where(map, std::forward<Test>(test), pair);
    return pair;
}

// The first element at an index >= start that passes; a negative start raises IndexOutOfRangeException.
template <class T, class Test>
T get_where_with_starting_index(const List<T>& list, int32_t start, Test&& test) {
    const int32_t n = list.count_or_zero();
    if (n == 0 || start >= n) return T();
    if (start < 0) throw_index_out_of_range();
    for (int32_t i = start; i < n; ++i)
        if (test(list[i])) return list[i];
    return T();
}

template <class T, class Test>
int32_t last_index_where(const List<T>& list, Test&& test) {
    for (int32_t i = list.count_or_zero() - 1; i >= 0; --i)
        if (test(list[i])) return i;
    return -1;
}
template <class T, class Test>
T get_last_where(const List<T>& list, Test&& test) {
    return try_get_at(list, last_index_where(list, test));
}
template <class T, class Test>
T get_last_where(const Array<T>& arr, Test&& test) {
    for (int32_t i = arr.length_or_zero() - 1; i >= 0; --i)
        if (test(arr[i])) return arr[i];
    return T();
}

template <class T, class Test>
int32_t count_where(const List<T>& list, Test&& test) {
    int32_t n = 0;
    for (const T& e : list)
        if (test(e)) ++n;
    return n;
}
template <class T, class Test>
int32_t count_where(const Array<T>& arr, Test&& test) {
    int32_t n = 0;
    for (const T& e : arr)
        if (test(e)) ++n;
    return n;
}
// Maps: the test sees the key-value pairs.
template <class K, class V, class Test>
int32_t count_where(const Dictionary<K, V>& map, Test&& test) {
    int32_t n = 0;
    for (const auto& kv : map)
        if (test(kv)) ++n;
    return n;
}

template <class T, class Test>
bool is_true_on_one(const List<T>& list, Test&& test) {
    return index_where(list, test) >= 0;
}
template <class T, class Test>
bool is_true_on_one(const Array<T>& arr, Test&& test) {
    return index_where(arr, test) >= 0;
}
// DicoLists: the test sees the KeyValue_s pairs.
template <class K, class V, class Test>
bool is_true_on_one(const Ptr<DicoList<K, V>>& dico, Test&& test) {
    if (!dico) return false;
    for (int32_t i = 0; i < dico->Count(); ++i)
        if (test(dico->_list[i])) return true;
    return false;
}
// Maps: the test sees the values.
template <class K, class V, class Test>
bool is_true_on_one(const Dictionary<K, V>& map, Test&& test) {
    for (const auto& kv : map)
        if (test(kv.Value)) return true;
    return false;
}

template <class T, class Test>
bool is_true_on_all(const List<T>& list, Test&& test) {
    for (const T& e : list)
        if (!test(e)) return false;
    return true;
}
template <class T, class Test>
bool is_true_on_all(const Array<T>& arr, Test&& test) {
    for (const T& e : arr)
        if (!test(e)) return false;
    return true;
}
template <class K, class V, class Test>
bool is_true_on_all(const Ptr<DicoList<K, V>>& dico, Test&& test) {
    if (!dico) return true;
    for (int32_t i = 0; i < dico->Count(); ++i)
        if (!test(dico->_list[i])) return false;
    return true;
}

// The first element whose run-time type is exactly U (not a derived type); the elements must be present.
template <class U, class T>
Ptr<U> get_where_type(const List<Ptr<T>>& list) {
    for (const Ptr<T>& e : list) {
        if (!e) throw_null_reference();
        if (typeid(*e) == typeid(U)) return std::static_pointer_cast<U>(e);
    }
    return nullptr;
}
// The first element that is a U (derived types included).
template <class T, class U>
bool try_get_where_type(const Array<Ptr<T>>& arr, Ptr<U>& element) {
    for (const Ptr<T>& e : arr) {
        if (auto u = std::dynamic_pointer_cast<U>(e)) {
            element = u;
            return true;
        }
    }
    element = nullptr;
    return false;
}
template <class T, class U>
void get_where_type(const Array<Ptr<T>>& arr, Ptr<U>& element) {
    try_get_where_type(arr, element);
}

// The element with the smallest key; the first of equal keys wins, and a key of 2147483647 is never chosen.
// Default when empty; the list must be present.
template <class T, class Key>
T get_min(const List<T>& list, Key&& key) {
    if (list.IsNull()) throw_null_reference();
    int32_t best = 2147483647;
    T result{};
    for (const T& e : list) {
        const int32_t k = key(e);
        if (k < best) {
            best = k;
            result = e;
        }
    }
    return result;
}
template <class T, class Key>
T get_max(const List<T>& list, Key&& key) {
    if (list.IsNull()) throw_null_reference();
    int32_t best = -2147483647 - 1;
    T result{};
    for (const T& e : list) {
        const int32_t k = key(e);
        if (k > best) {
            best = k;
            result = e;
        }
    }
    return result;
}

// An absent array counts as empty.
template <class T>
bool length_equals(const Array<T>& a, const Array<T>& b) {
    return a.length_or_zero() == b.length_or_zero();
}
template <class T>
bool equals(const Array<T>& a, const Array<T>& b) {
    if (!length_equals(a, b)) return false;
    const int32_t n = a.length_or_zero();
    for (int32_t i = 0; i < n; ++i)
        if (!value_equals(a[i], b[i])) return false;
    return true;
}

template <class T>
Array<T> new_clone(const Array<T>& arr) {
    if (arr.IsNull()) return Array<T>();
    return Array<T>::from(arr.begin(), arr.end());
}

// The element type of an array: T, or the class U for an array of references to U.
template <class T>
const std::type_info& get_element_type(const Array<T>&) {
    if constexpr (is_ptr_v<T>)
        return typeid(typename T::element_type);
    else
        return typeid(T);
}

// The object as U; InvalidCastException when it is not one (an absent object stays absent).
template <class U, class T>
Ptr<U> cast(const Ptr<T>& object) {
    if (!object) return nullptr;
    auto u = std::dynamic_pointer_cast<U>(object);
    if (!u) throw InvalidCastException("Specified cast is not valid.");
    return u;
}

// A new array of the list's elements converted to U (InvalidCastException when one is not a U); an absent
// list gives an empty array.
template <class T, class U>
void to_array(const List<Ptr<T>>& list, Array<Ptr<U>>& result) {
    const int32_t n = list.count_or_zero();
    Array<Ptr<U>> out = Array<Ptr<U>>::New(n);
    for (int32_t i = 0; i < n; ++i) out[i] = cast<U>(list[i]);
    result = out;
}

// Cursor iterators positioned before the first element; an absent container gives the shared empty one.
template <class T>
ListIt_s<T> begin(const List<T>& list) {
    return list.IsNull() ? ListIt_s<T>::empty() : ListIt_s<T>(list);
}
template <class T>
ArrayIt_s<T> begin(const Array<T>& arr) {
    return arr.IsNull() ? ArrayIt_s<T>::empty() : ArrayIt_s<T>(arr);
}

// ---- Changes ----

template <class T>
void clear(const Array<T>& arr) {
    for (T& e : arr) e = T();
}
template <class T>
void set_all(const List<T>& list, const T& value) {
    const T v = value;
    for (T& e : list) e = v;
}
template <class T>
void set_all(const Array<T>& arr, const T& value) {
    const T v = value;
    for (T& e : arr) e = v;
}
template <class T, class F>
void set_each(const Array<T>& arr, F&& function) {
    const int32_t n = arr.length_or_zero();
    for (int32_t i = 0; i < n; ++i) arr[i] = function(i);
}

// n > 0: the elements from index 0 move n places toward the end (the first n keep their values);
// n < 0: the elements from index -n move to index 0 (the last -n keep their values).
template <class T>
void shift(const Array<T>& arr, int32_t n) {
    const int32_t len = arr.Length();
    if (n > 0) {
        for (int32_t i = len - 1; i >= n; --i) arr[i] = arr[i - n];
    } else if (n < 0) {
        const int32_t m = n == INT32_MIN ? len : -n;
        for (int32_t i = 0; i + m < len; ++i) arr[i] = arr[i + m];
    }
}

template <class T>
void swap(T& a, T& b) {
    if (&a == &b) return;
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
}
// IndexOutOfRangeException when an index is outside the list.
template <class T>
void swap_at(const List<T>& list, int32_t i, int32_t j) {
    const int32_t n = list.Count();
    if (i < 0 || i >= n || j < 0 || j >= n) throw_index_out_of_range();
    utils::swap(list[i], list[j]);
}
template <class T>
void set_last(const Array<T>& arr, const T& value) {
    arr[arr.Length() - 1] = value;
}

template <class T>
T get_and_remove_at(const List<T>& list, int32_t index) {
    T element = list[index];
    list.RemoveAt(index);
    return element;
}
template <class T>
void remove_last(const List<T>& list) {
    if (list.Count() == 0) throw_index_out_of_range();
    list.RemoveAt(list.Count() - 1);
}
template <class T>
void try_remove_last(const List<T>& list) {
    if (list.count_or_zero() > 0) list.RemoveAt(list.Count() - 1);
}
template <class T>
T pop(const List<T>& list) {
    if (list.Count() == 0) throw_index_out_of_range();
    return get_and_remove_at(list, list.Count() - 1);
}
template <class T>
void remove(const List<T>& list, const T& value) {
    const int32_t i = index_of(list, value);
    if (i >= 0) list.RemoveAt(i);
}
template <class T>
void add_unique(const List<T>& list, const T& value) {
    if (index_of(list, value) < 0) list.Add(value);
}

// If the capacity is below n, grow it with the growth rule of DynamicArray_s.
template <class T>
void ensure_capacity(const List<T>& list, int32_t n) {
    const int32_t capacity = list.Capacity();
    if (capacity < n) list.set_Capacity(array::grown_capacity(capacity, n));
}

// Absent collection: nothing; else room for all, then each element appended in index order (a list may be
// appended to itself: its count is taken before appending).
template <class T>
void add_range(const List<T>& list, const Array<T>& items) {
    if (items.IsNull()) return;
    const Array<T> source = items;
    const int32_t n = source.Length();
    ensure_capacity(list, list.Count() + n);
    for (int32_t i = 0; i < n; ++i) list.Add(source[i]);
}
template <class T>
void add_range(const List<T>& list, const List<T>& items) {
    if (items.IsNull()) return;
    const int32_t n = items.Count();
    ensure_capacity(list, list.Count() + n);
    for (int32_t i = 0; i < n; ++i) list.Add(T(items[i]));
}

// Count ends at n: default elements appended or the tail removed; an absent list is created.
template <class T>
void resize(List<T>& list, int32_t n) {
    if (list.IsNull()) list = List<T>::New(n < 0 ? 0 : n);
    while (list.Count() < n) list.Add(T());
    if (list.Count() > n) list.RemoveRange(n, list.Count() - n);
}
template <class T>
void clamp(const List<T>& list, int32_t n) {
    if (list.Count() > n) list.RemoveRange(n, list.Count() - n);
}

// Removes every element that passes; survivors keep their order; the test sees each element once, in order.
template <class T, class Test>
void remove_all_where(const List<T>& list, Test&& test) {
    int32_t i = 0;
    while (i < list.Count()) {
        if (test(list[i]))
            list.RemoveAt(i);
        else
            ++i;
    }
}

// Insertion sort: equal elements keep their order; the comparison gets the earlier element first.
template <class T, class Comparison>
void stable_sort(const List<T>& list, Comparison&& comparison) {
    if (list.IsNull()) throw ArgumentNullException("Value cannot be null. (Parameter 'list')");
    if (detail::is_null_callable(comparison))
        throw ArgumentNullException("Value cannot be null. (Parameter 'comparison')");
    const int32_t n = list.Count();
    for (int32_t i = 1; i < n; ++i) {
        T x = list[i];
        int32_t j = i - 1;
        while (j >= 0 && comparison(list[j], x) > 0) {
            list[j + 1] = list[j];
            --j;
        }
        list[j + 1] = std::move(x);
    }
}

// ---- Maps ----

template <class K, class V>
V get_or_default(const Dictionary<K, V>& map, const K& key) {
    V value{};
    map.TryGetValue(key, value);
    return value;
}
// The value under the key; when absent a new default-constructed value is added and returned.
template <class K, class V>
V get_or_create(const Dictionary<K, V>& map, const K& key) {
    if (V* found = map.find(key)) return *found;
    V value{};
    if constexpr (is_ptr_v<V>) value = make<typename V::element_type>();
    map.Add(key, value);
    return value;
}
template <class K>
void numeric_add(const Dictionary<K, int32_t>& map, const K& key, int32_t n) {
    map.set(key, wrap::add(get_or_default(map, key), n));
}

// ---- Random picks ----

// 0 draws when absent or empty (default), else 1.
template <class T, RandomDrawSource G>
T get_random(const List<T>& list, G& generator) {
    const int32_t n = list.count_or_zero();
    if (n == 0) return T();
    return list[detail::draw_position(generator, n)];
}
template <class T, RandomDrawSource G>
T get_random(const Array<T>& arr, G& generator) {
    const int32_t n = arr.length_or_zero();
    if (n == 0) return T();
    return arr[detail::draw_position(generator, n)];
}
template <class T, RandomDrawSource G>
T get_random_and_remove(const List<T>& list, G& generator) {
    const int32_t n = list.count_or_zero();
    if (n == 0) return T();
    return get_and_remove_at(list, detail::draw_position(generator, n));
}

// One draw over the indices that pass the test (each element tested once, in order); -1 without a draw when
// the list is absent or empty or nothing passes. The test must not itself call this on the same thread.
template <class T, RandomDrawSource G, class Test>
int32_t get_random_index_where(const List<T>& list, G& generator, Test&& test) {
    const int32_t n = list.count_or_zero();
    if (n == 0) return -1;
    List<int32_t>& passing = detail::temp_index_list();
    initialize_thread_static_list(passing, n);
    for (int32_t i = 0; i < n; ++i)
        if (test(list[i])) passing.Add(i);
    if (passing.Count() == 0) return -1;
    return get_random(passing, generator);
}
template <class T, RandomDrawSource G, class Test>
T get_random_where(const List<T>& list, G& generator, Test&& test) {
    const int32_t i = get_random_index_where(list, generator, std::forward<Test>(test));
    return i < 0 ? T() : list[i];
}

// For i = 0 .. count-1: exchange element i with element get_int_exclusive(i, count). Exactly count draws.
template <class T, RandomDrawSource G>
void shuffle(const List<T>& list, G& generator) {
    const int32_t n = list.count_or_zero();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = detail::draw_exclusive(generator, i, n);
        utils::swap(list[i], list[j]);
    }
}

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
