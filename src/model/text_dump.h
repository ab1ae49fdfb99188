#pragma once
// The text dump of the `reflection` module: any object graph as an indented outline. Records show "!" and
// their type's plain name, then their tagged members two spaces deeper; lists show one "- " element per
// line four spaces deeper; "null" marks an absent value and "empty" a list without elements. Written only:
// there is no reader for this form. The graph must be a tree (a cycle would not end).
#include <ostream>

#include "core/str.h"
#include "model/reflection_values.h"

namespace StoneFinchGames::TheGame::reflection {

// Writes the whole dump of the object to the file (UTF-8, no byte-order mark, line feeds), replacing any
// earlier content. Errors reach the caller; the file keeps what was written before them. The flag is
// handed down unchanged and changes nothing.
void text_serialize_to_file(const String& file_path, const Value& object, bool flag = false);

// One value and everything below it; `name` absent for the root, "-" for a list element.
void internal_text_serialize_to_file(std::ostream& writer, const Value& value, const String& name,
                                     const String& indentation, bool flag);

// The start of a line: the indentation, then "name: ", or "- " two characters back for a list element.
void write_start(std::ostream& writer, const String& name, const String& indentation);

}  // namespace StoneFinchGames::TheGame::reflection
