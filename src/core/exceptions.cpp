#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

void throw_null_reference() { throw NullReferenceException("Object reference not set to an instance of an object."); }

void throw_index_out_of_range() { throw IndexOutOfRangeException("Index was outside the bounds of the array."); }

void throw_argument_out_of_range(const char* param) {
    throw ArgumentOutOfRangeException(
        String(std::string("Index was out of range. Must be non-negative and less than the size of the collection. "
                           "(Parameter '") +
               param + "')"));
}

}  // namespace StoneFinchGames::CommonLib
