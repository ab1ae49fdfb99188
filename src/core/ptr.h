#pragma once
// Reference types: a shared, nullable owner. Identity is pointer identity.
#include <memory>
#include <utility>

namespace StoneFinchGames::CommonLib {

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T, class... Args>
inline Ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Checked downcast of a reference; null when the object is not a T (C# "as").
template <class T, class U>
inline Ptr<T> as(const Ptr<U>& p) {
    return std::dynamic_pointer_cast<T>(p);
}

}  // namespace StoneFinchGames::CommonLib
