#pragma once
// A fresh, uniquely named folder under the system's temporary folder. Test programs run in parallel
// as separate processes, so a name must not depend on addresses or seeds that repeat between them.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kelvarn_test {

inline std::filesystem::path make_temp_folder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder for " + prefix);
    return pattern;
}

}  // namespace kelvarn_test
