#pragma once
// The project's test data (tests/data). KELVARN_TEST_DATA names the folder when set; otherwise the
// folder the build compiled in (KELVARN_TEST_DATA_DIR), so that a test program run directly finds it.
// A file that is missing is reported as missing, not read as empty.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kelvarn_test {

inline std::filesystem::path test_data_root() {
    if (const char* root = std::getenv("KELVARN_TEST_DATA"); root && *root) return root;
#ifdef KELVARN_TEST_DATA_DIR
    return KELVARN_TEST_DATA_DIR;
#else
    return "tests/data";
#endif
}

inline std::string test_data_path(const std::string& relative) { return (test_data_root() / relative).string(); }

// The whole content of a file; a file that cannot be opened throws an error naming it.
inline std::string read_file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Test data file missing or unreadable: " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace kelvarn_test
