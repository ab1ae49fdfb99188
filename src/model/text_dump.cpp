#include "model/text_dump.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/exceptions.h"
#include "engine/number_text.h"

namespace StoneFinchGames::TheGame::reflection {

namespace {
void write_text(std::ostream& writer, const String& text) {
    writer.write(text.str().data(), static_cast<std::streamsize>(text.str().size()));
}
}  // namespace

void write_start(std::ostream& writer, const String& name, const String& indentation) {
    if (String::IsNullOrWhiteSpace(name)) {
        write_text(writer, indentation);
    } else if (name == "-") {
        const std::string& ind = indentation.str();
        writer << ind.substr(0, ind.size() >= 2 ? ind.size() - 2 : 0) << "- ";
    } else {
        write_text(writer, indentation);
        write_text(writer, name);
        writer << ": ";
    }
}

namespace {
// The member's TagAttribute display name when present and not only white space, else its name.
String member_display_name(const MemberView& m) {
    const char* display = m.attributes ? m.attributes->display_name : nullptr;
    if (display && !String::IsNullOrWhiteSpace(String(display))) return String(display);
    return String(m.name);
}
}  // namespace

void internal_text_serialize_to_file(std::ostream& writer, const Value& value, const String& name,
                                     const String& indentation, bool flag) {
    write_start(writer, name, indentation);
    if (value.IsNull()) {
        writer << "null\n";
        return;
    }
    if (value.is_list()) {
        const int32_t n = get_collection_count(value);
        if (n == 0) {
            writer << "empty\n";
            return;
        }
        writer << '\n';
        const String deeper = indentation + "    ";
        for (int32_t i = 0; i < n; ++i)
            internal_text_serialize_to_file(
                writer, Value(value.ops->element(value.value, i), value.ops->element_ops()), String("-"),
                deeper, flag);
        return;
    }
    if (!get_member_array(value).empty()) {
        writer << '!';
        write_text(writer, get_plain_type_name(value.ops));
        writer << '\n';
        const String deeper = indentation + "  ";
        Value record = value;
        for (const MemberView& m : value.view()->members)
            internal_text_serialize_to_file(writer, get_member_value(m, record), member_display_name(m),
                                            deeper, flag);
        return;
    }
    write_text(writer, value_to_text(value));
    writer << '\n';
}

void text_serialize_to_file(const String& file_path, const Value& object, bool flag) {
    std::ofstream file(file_path.str(), std::ios::binary | std::ios::trunc);
    if (!file) {
        throw CommonLib::IOException("Could not open file '" + file_path +
                                     "': " + String(std::strerror(errno)));
    }
    try {
        internal_text_serialize_to_file(file, object, String(), String(""), flag);
    } catch (...) {
        file.close();  // what was written stays in the file
        throw;
    }
    file.close();
    if (file.fail()) throw CommonLib::IOException("Could not write file '" + file_path + "'.");
}

}  // namespace StoneFinchGames::TheGame::reflection
