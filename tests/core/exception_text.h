#pragma once
// The message of the exception of type E that fn raises, or "<no exception>".
#include <string>

template <class E, class Fn>
std::string message_of(Fn fn) {
    try {
        fn();
    } catch (const E& e) {
        return e.what();
    }
    return "<no exception>";
}
