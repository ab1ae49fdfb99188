#include "engine/files.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/text.h"

namespace fs = std::filesystem;

namespace StoneFinchGames::CommonLib::utils {

namespace {

fs::path to_path(const String& s) {
    return fs::path(s.str());
}

// Whether a file (not a folder) exists at path.
bool file_exists(const fs::path& p) {
    std::error_code ec;
    auto st = fs::status(p, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

String error_text(const std::exception& e) {
    if (auto* ours = dynamic_cast<const Exception*>(&e)) return ours->Message();
    if (auto* fse = dynamic_cast<const fs::filesystem_error*>(&e)) {
        std::string msg = fse->code().message();
        if (!fse->path1().empty()) msg += ": '" + fse->path1().string() + "'";
        return String(msg);
    }
    return String(e.what());
}

void pause_before_retry() {
    std::this_thread::sleep_for(std::chrono::milliseconds(FileRetryPauseMilliseconds));
    // A managed runtime would reclaim memory here to release lingering file handles; this program holds
    // none that such a pass could free.
}

// One failed attempt of a retrying file operation ("delete", "create"): logged under "File", added to the
// report, then the pause before the next attempt.
void note_failed_attempt(const char* verb, const String& path, const std::exception& e, String& report) {
    const String msg = error_text(e);
    log_write_line("File", "Could not " + String(verb) + " file " + path + ". " + msg,
                   LogImportanceEnum::error);
    report = report + msg + "\n";
    pause_before_retry();
}

[[noreturn]] void raise_after_attempts(const char* verb, const String& path, int32_t attempts,
                                       const String& report) {
    throw Exception("Could not " + String(verb) + " file " + path + " after " +
                    String(std::to_string(attempts)) + " attempts.\n" + report);
}

void create_parent_folder(const fs::path& p) {
    fs::path parent = p.parent_path();
    if (!parent.empty()) fs::create_directories(parent);
}

}  // namespace

DateTimeParts get_current_local_DateTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTimeParts{tm.tm_year + 1900, tm.tm_mon + 1,           tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec,         static_cast<int32_t>(ms)};
}

String get_DateTime_to_string(const DateTimeParts& date) {
    return utils::format("{0:yyyy_MM_dd}_{0:HH}h{0:mm}m{0:ss}s", {FormatArg::date_time(date)});
}

String get_current_DateTime_to_string() {
    return get_DateTime_to_string(get_current_local_DateTime());
}

String get_file_path_with_current_date(const String& prefix, const String& suffix) {
    try {
        // An absent or empty prefix names a file in the current folder: the path is never empty, since the
        // date text is part of it.
        fs::path p = fs::absolute(to_path(prefix + get_current_DateTime_to_string() + suffix)).lexically_normal();
        if (file_exists(p)) fs::remove(p);
        return String(p.string());
    } catch (const std::exception& e) {
        throw Exception("Failed get_file_path_with_current_date(" + prefix + ", " + suffix + ").\n" +
                        error_text(e));
    }
}

void file_copy(const String& source, const String& target, bool overwrite) {
    fs::path to = to_path(target);
    create_parent_folder(to);
    if (!overwrite && fs::exists(to)) throw IOException("The file '" + target + "' already exists.");
    if (!file_exists(to_path(source))) throw FileNotFoundException("Could not find file '" + source + "'.");
    fs::copy_file(to_path(source), to, fs::copy_options::overwrite_existing);
}

void copy_whole_directory(const String& source, const String& target, const Array<String>& excluded) {
    std::string from = fs::absolute(to_path(source)).lexically_normal().string();
    std::string to = fs::absolute(to_path(target)).lexically_normal().string();
    while (from.size() > 1 && from.back() == '/') from.pop_back();
    while (to.size() > 1 && to.back() == '/') to.pop_back();
    auto moved = [&](const fs::path& p) {
        // Every occurrence of the source path text is replaced by the target path text.
        std::string s = p.string(), out;
        size_t pos = 0;
        for (;;) {
            size_t q = s.find(from, pos);
            if (q == std::string::npos) break;
            out += s.substr(pos, q - pos) + to;
            pos = q + from.size();
        }
        return out + s.substr(pos);
    };
    // The folders and files are listed before anything is created: a target inside the source is not
    // copied into itself.
    std::vector<fs::path> folders, files;
    for (const auto& entry : fs::recursive_directory_iterator(from))
        (entry.is_directory() ? folders : files).push_back(entry.path());
    fs::create_directories(to);
    for (const fs::path& folder : folders) fs::create_directories(moved(folder));
    for (const fs::path& file : files) {
        const String path(file.string());
        bool skip = false;
        for (int32_t i = 0; i < excluded.length_or_zero() && !skip; ++i)
            skip = ends_with(path, excluded[i], false);
        if (!skip) fs::copy_file(file, moved(file), fs::copy_options::overwrite_existing);
    }
}

void delete_whole_directory(const String& folder) {
    fs::path p = to_path(folder);
    if (!fs::is_directory(p)) return;
    std::error_code ec;
    fs::remove_all(p, ec);
    if (!ec) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (fs::is_directory(p)) fs::remove_all(p);
}

void delete_file(const String& path, int32_t attempts) {
    String report = "";
    fs::path p = to_path(path);
    for (int32_t attempt = 1; attempt <= attempts; ++attempt) {
        try {
            if (!file_exists(p)) return;
            report = report + " try deleting ";
            fs::remove(p);
            return;
        } catch (const std::exception& e) {
            note_failed_attempt("delete", path, e, report);
        }
    }
    raise_after_attempts("delete", path, attempts, report);
}

Ptr<std::fstream> create_file(const String& path, int32_t attempts) {
    fs::path p = to_path(path);
    create_parent_folder(p);
    String report = "";
    for (int32_t attempt = 1; attempt <= attempts; ++attempt) {
        try {
            if (file_exists(p)) {
                report = report + " try deleting ";
                fs::remove(p);
                report = report + " deleted, try creating ";
            }
            auto stream = std::make_shared<std::fstream>();
            stream->open(p, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
            if (!stream->is_open()) {
                std::error_code ec(errno, std::generic_category());
                throw IOException(String(ec.message() + ": '" + p.string() + "'"));
            }
            return stream;
        } catch (const std::exception& e) {
            note_failed_attempt("create", path, e, report);
        }
    }
    raise_after_attempts("create", path, attempts, report);
}

bool is_invalid_path_char(char16_t c) {
    return c < 32 || c == u'"' || c == u'*' || c == u'<' || c == u'>' || c == u'?' || c == u'|';
}

String remove_invalid_path_chars(const String& text) {
    if (text.IsNull()) return "";
    std::string_view s = text.view();
    bool any = false;
    for (unsigned char c : s) any = any || (c < 0x80 && is_invalid_path_char(c));
    if (!any) return text;
    std::string out;
    out.reserve(s.size());
    // UTF-8 bytes of characters at or above 128 are never invalid, so a byte walk is enough.
    for (unsigned char c : s)
        if (c >= 0x80 || !is_invalid_path_char(c)) out += static_cast<char>(c);
    return String(out);
}

}  // namespace StoneFinchGames::CommonLib::utils
