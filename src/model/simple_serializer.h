#pragma once
// The settings text file: any object written as one "path: value" line per value and read back into an
// existing object, changing only what the lines name. It walks the public fields of records (the
// `public_fields` of their tables), not the tagged members.
//
// Paths: a root field "isFullScreen"; a field of a record in a field "keyboardConfig.jump"; an array
// element "spawnerLocationArray[0]"; a field of a record element, with no "." after the bracket,
// "gamePadConfigArray[0]jump". Values: Int32 in decimal, Boolean "True"/"False", Single as its
// shortest round-trip text, texts as they are, enumerations as their integer value, FixVec2 as its
// text form. Other kinds of value write nothing; arrays are walked by element, records by field.
// Reading never creates, grows or shrinks anything: the object's shape comes from its construction.
#include <functional>
#include <ostream>

#include "core/str.h"
#include "model/reflection_values.h"

namespace StoneFinchGames::TheGame::simple_serializer {

using CommonLib::String;
using reflection::Value;

// Writes the file for the object, replacing any earlier content. An error (an absent text, array or
// record in a field included) is passed on with can_throw; otherwise it becomes the console line
// "Could not write to file: " + path + ". " + message. The lines written before it stay in the file.
void serialize(const Value& obj, const String& path, bool can_throw);

// Applies the file's lines to the object, in file order. A missing file: the console line
// "File does not exist: " + path + "." and nothing changes. An error while reading: the console line
// "Could not read file: " + path + ". " + message; the lines before it stay applied.
void deserialize(Value& obj, const String& path);

// The lines of one value at the path ("" for the root).
void rec_serialize(std::ostream& writer, const Value& value, const String& path);
// Applies one line to the object; the object may be replaced (an element line of an array, or a line
// with an empty name).
void rec_deserialize(Value& obj, const String& line);

template <class T>
void serialize(const T& obj, const String& path, bool can_throw) {
    serialize(Value::of(obj), path, can_throw);
}
template <class T>
void deserialize(T& obj, const String& path) {
    Value v = Value::of(obj);
    deserialize(v, path);
    if (!v.IsNull()) obj = v.template as<T>();
}

// Where console lines go (standard output by default); tests and tools may redirect them.
using ConsoleWriter = std::function<void(const String& line)>;
void set_console_writer(ConsoleWriter writer);

}  // namespace StoneFinchGames::TheGame::simple_serializer
