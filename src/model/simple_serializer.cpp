#include "model/simple_serializer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/fix_vec.h"
#include "core/log.h"
#include "engine/number_text.h"
#include "engine/text.h"

namespace StoneFinchGames::TheGame::simple_serializer {

using CommonLib::FixVec2;
using CommonLib::LogImportanceEnum;
using CommonLib::MemberView;
using CommonLib::ValueKind;
using CommonLib::ValueOps;

namespace {

ConsoleWriter& console_writer() {
    static ConsoleWriter writer = [](const String& line) {
        std::fwrite(line.str().data(), 1, line.str().size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    return writer;
}

void console_line(const String& line) {
    console_writer()(line);
}

String message_of(const std::exception& e) {
    if (const auto* ce = dynamic_cast<const CommonLib::Exception*>(&e)) return ce->Message();
    return String(e.what());
}

void write_line(std::ostream& writer, const String& path, const String& text) {
    writer << path.str() << ": " << text.str() << '\n';
    if (!writer) throw CommonLib::IOException(String("The file could not be written."));
}

bool is_type(const ValueOps* ops, const std::type_info& t) {
    return ops && *ops->type == t;
}

// The C++ file error as the .NET kinds name it.
[[noreturn]] void throw_open_error(const String& path) {
    const int err = errno;
    const std::filesystem::path p(path.str());
    const std::filesystem::path parent = std::filesystem::absolute(p).parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(parent, ec))
        throw CommonLib::DirectoryNotFoundException("Could not find a part of the path '" +
                                                    String(std::filesystem::absolute(p).string()) + "'.");
    throw CommonLib::IOException(String(std::strerror(err)) + ": '" + path + "'");
}

}  // namespace

void set_console_writer(ConsoleWriter writer) {
    console_writer() = std::move(writer);
}

// ---- writing
// ------------------------------------------------------------------------------------------------

void rec_serialize(std::ostream& writer, const Value& value, const String& path) {
    // Every value reached must be present: an absent text, array or record fails the writing.
    if (value.IsNull()) CommonLib::throw_null_reference();
    const ValueOps* ops = value.ops;
    const std::any& a = value.value;
    if (is_type(ops, typeid(int32_t)))
        return write_line(writer, path, CommonLib::utils::to_string(std::any_cast<int32_t>(a)));
    if (is_type(ops, typeid(bool)))
        return write_line(writer, path, String(std::any_cast<bool>(a) ? "True" : "False"));
    if (is_type(ops, typeid(float)))
        return write_line(writer, path, CommonLib::utils::to_string(std::any_cast<float>(a)));
    if (is_type(ops, typeid(String))) return write_line(writer, path, std::any_cast<const String&>(a));
    if (ops->kind == ValueKind::Enum) {
        // Written through the 32-bit signed value only.
        if (ops->enum_size != 4)
            throw CommonLib::InvalidCastException(String("Specified cast is not valid."));
        return write_line(writer, path,
                          CommonLib::utils::to_string(static_cast<int32_t>(ops->enum_to_int(a))));
    }
    if (is_type(ops, typeid(FixVec2)))
        return write_line(writer, path, std::any_cast<const FixVec2&>(a).ToString());
    if (ops->kind == ValueKind::List) {
        if (!ops->is_array) return;  // other collections have no public fields
        const int32_t n = ops->count(a);
        for (int32_t i = 0; i < n; ++i)
            rec_serialize(writer, Value(ops->element(a, i), ops->element_ops()),
                          path + "[" + CommonLib::utils::to_string(i) + "]");
        return;
    }
    if (!value.is_record()) return;  // other primitives and types without fields: no line
    const bool dot = !String::IsNullOrWhiteSpace(path) && !CommonLib::utils::ends_with(path, String("]"));
    const String prefix = dot ? path + "." : path;
    Value record = value;
    for (const MemberView& f : value.view()->public_fields)
        rec_serialize(writer, reflection::get_member_value(f, record), prefix + f.name);
}

void serialize(const Value& obj, const String& path, bool can_throw) {
    std::ofstream file;
    try {
        file.open(path.str(), std::ios::binary | std::ios::trunc);
        if (!file.is_open()) throw_open_error(path);
        rec_serialize(file, obj, String(""));
        file.close();
        if (file.fail()) throw CommonLib::IOException(String("The file could not be written."));
    } catch (const std::exception& e) {
        if (file.is_open()) file.close();  // the lines written so far stay
        if (can_throw) throw;
        console_line("Could not write to file: " + path + ". " + message_of(e));
    }
}

// ---- reading
// ------------------------------------------------------------------------------------------------

namespace {

template <class N>
bool parse_number(const String& text, std::any& out) {
    N v;
    if (!CommonLib::utils::try_parse(text, v)) return false;
    out = v;
    return true;
}

// The value text converted to the kind of `target`; false when the kind has no text form or the text
// does not convert.
bool convert(const ValueOps* target, const String& text, const String& line, std::any& out) {
    if (is_type(target, typeid(int32_t))) return parse_number<int32_t>(text, out);
    if (is_type(target, typeid(bool))) {
        const String lower = text.ToLowerInvariant();
        if (lower == "true")
            out = true;
        else if (lower == "false")
            out = false;
        else
            return false;
        return true;
    }
    if (is_type(target, typeid(float))) return parse_number<float>(text, out);
    if (is_type(target, typeid(String))) {
        out = text;
        return true;
    }
    if (target->kind == ValueKind::Enum) {
        int32_t v;
        if (!CommonLib::utils::try_parse(text, v)) return false;
        // A hand-edited file must not put a value the enumeration does not declare into the object.
        const CommonLib::EnumInfo* info = target->enum_info();
        if (!info->is_declared(v)) {
            CommonLib::utils::log_write_line(String("Settings"),
                                             "Ignored line \"" + line +
                                                 "\": " + CommonLib::utils::to_string(v) +
                                                 " is not a value of " + String(info->full_name),
                                             LogImportanceEnum::warning);
            return false;
        }
        out = target->enum_from_int(v);
        return true;
    }
    if (is_type(target, typeid(FixVec2))) {
        try {
            out = FixVec2::parse(text);
        } catch (const CommonLib::Exception&) {
            return false;  // a text that is not a vector changes nothing
        }
        return true;
    }
    return false;
}

const MemberView* find_field(const Value& obj, std::string_view name) {
    const CommonLib::RecordView* view = obj.view();
    return view ? view->find_public_field(name) : nullptr;
}

void store(const MemberView& f, Value& obj, const std::any& v) {
    f.set(obj.ops->object(obj.value), v);
}

}  // namespace

void rec_deserialize(Value& obj, const String& line) {
    if (obj.IsNull()) return;
    const std::string& s = line.str();
    // The name never holds ":", so the line splits at its first one; the value may hold more (an address,
    // a path).
    const size_t colon = s.find(':');
    if (colon == std::string::npos) return;
    const std::string name = s.substr(0, colon);
    const String text = String(s.substr(colon + 1)).Trim();
    const size_t bracket = name.find('[');
    const size_t dot = name.find('.');

    if (bracket == std::string::npos && name.find(']') == std::string::npos && dot == std::string::npos) {
        const MemberView* f = name.empty() ? nullptr : find_field(obj, name);
        if (!f && !name.empty()) return;
        const ValueOps* target = f ? f->ops() : obj.ops;
        std::any converted;
        if (!convert(target, text, line, converted)) return;
        if (f)
            store(*f, obj, converted);
        else
            obj = Value(converted, target);
        return;
    }

    if (bracket != std::string::npos && (dot == std::string::npos || bracket < dot)) {
        // An element line: exactly one bracket pair in the name.
        const size_t close = name.find(']');
        if (close == std::string::npos || close < bracket ||
            name.find('[', bracket + 1) != std::string::npos ||
            name.find(']', close + 1) != std::string::npos)
            return;
        const MemberView* f = find_field(obj, std::string_view(name).substr(0, bracket));
        if (!f || f->ops()->kind != ValueKind::List || !f->ops()->is_array) return;
        int32_t index;
        if (!CommonLib::utils::try_parse(String(name.substr(bracket + 1, close - bracket - 1)), index))
            return;
        Value array = reflection::get_member_value(*f, obj);
        if (array.IsNull() || index < 0 || index >= reflection::get_collection_count(array)) return;
        Value element(array.ops->element(array.value, index), array.ops->element_ops());
        rec_deserialize(element, String(s.substr(close + 1)));
        array.ops->set_element(array.value, index,
                               element.IsNull() ? array.ops->element_ops()->default_value() : element.value);
        return;
    }

    if (dot != std::string::npos) {
        // A field of the record held in the first segment. A value record is changed as a copy and
        // written back, so "position.raw" of a Fix field is read too.
        const MemberView* f = find_field(obj, std::string_view(name).substr(0, dot));
        if (!f) return;
        const ValueKind kind = f->ops()->kind;
        if (kind != ValueKind::ClassRecord && kind != ValueKind::StructRecord) return;
        Value inner = reflection::get_member_value(*f, obj);
        if (inner.IsNull()) return;
        rec_deserialize(inner, String(s.substr(dot + 1)));
        if (kind == ValueKind::StructRecord) store(*f, obj, inner.value);
    }
}

namespace {
// The file's text as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 files (by their mark) converted.
std::string decode(const std::string& bytes) {
    auto starts = [&](std::initializer_list<unsigned char> mark) {
        if (bytes.size() < mark.size()) return false;
        size_t i = 0;
        for (unsigned char c : mark)
            if (static_cast<unsigned char>(bytes[i++]) != c) return false;
        return true;
    };
    if (starts({0xEF, 0xBB, 0xBF})) return bytes.substr(3);
    const bool le = starts({0xFF, 0xFE}), be = starts({0xFE, 0xFF});
    if (!le && !be) return bytes;
    std::u16string units;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(le ? (b0 | (b1 << 8)) : ((b0 << 8) | b1)));
    }
    return CommonLib::utf16_to_utf8(units);
}
}  // namespace

void deserialize(Value& obj, const String& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.str()), ec)) {
        console_line("File does not exist: " + path + ".");
        return;
    }
    try {
        std::ifstream file(path.str(), std::ios::binary);
        if (!file.is_open()) throw_open_error(path);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad()) throw CommonLib::IOException(String("The file could not be read."));
        file.close();
        const std::string text = decode(bytes);
        // Lines end with a carriage return, a line feed or both.
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos) end = text.size();
            rec_deserialize(obj, String(text.substr(start, end - start)));
            if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
                ++end;
            start = end + 1;
        }
    } catch (const std::exception& e) {
        console_line("Could not read file: " + path + ". " + message_of(e));
    }
}

}  // namespace StoneFinchGames::TheGame::simple_serializer
