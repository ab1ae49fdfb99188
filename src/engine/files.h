#pragma once
// Files and folders of the `utils` module: dated file names for dumps and crash texts, whole-folder copy
// and delete, a file copy that creates the target folder, path clean-up, and file deletion and creation
// that retry on failure (each failure is logged under "File" and followed by a one-second pause).
#include <cstdint>
#include <fstream>

#include "core/array.h"
#include "core/ptr.h"
#include "core/str.h"
#include "engine/composite_format.h"

namespace StoneFinchGames::CommonLib::utils {

// The pause after each failed attempt of delete_file and create_file.
constexpr int32_t FileRetryPauseMilliseconds = 1000;

// The local date and time as "yyyy_MM_dd_HHhmmmsss", e.g. "2026_03_04_17h05m09s".
String get_current_DateTime_to_string();
// The same text for a given date and time.
String get_DateTime_to_string(const DateTimeParts& date);
// The local date and time now.
DateTimeParts get_current_local_DateTime();

// Full path of prefix + date text + suffix; a file already there is deleted first. Any failure raises
// Exception("Failed get_file_path_with_current_date(" + prefix + ", " + suffix + ").\n" + its message).
String get_file_path_with_current_date(const String& prefix, const String& suffix);

// Creates the target's folder (with parents) if missing, then copies. An existing target is replaced only
// with overwrite, else IOException.
void file_copy(const String& source, const String& target, bool overwrite);

// Copies every folder and file below source to the same place below target (created if missing),
// replacing files, except files whose path ends with one of the excluded suffixes (exact case).
void copy_whole_directory(const String& source, const String& target, const Array<String>& excluded);

// Deletes the folder with its content (a missing folder: nothing); one retry after 100 ms.
void delete_whole_directory(const String& folder);

// Retrying delete: returns once no file is at path; after `attempts` failures raises
// Exception("Could not delete file " + path + " after " + attempts + " attempts.\n" + report).
void delete_file(const String& path, int32_t attempts);

// Retrying create: creates the folder, deletes an existing file, then opens a new empty file for reading
// and writing. After `attempts` failures raises
// Exception("Could not create file " + path + " after " + attempts + " attempts.\n" + report).
Ptr<std::fstream> create_file(const String& path, int32_t attempts);

// The double quote, *, <, >, ?, the vertical bar and every character below 32. "/", "\" and ":" are valid.
bool is_invalid_path_char(char16_t c);
// Absent: empty text; no invalid character: the same text; otherwise a copy without them.
String remove_invalid_path_chars(const String& text);

}  // namespace StoneFinchGames::CommonLib::utils
