// The test programs find their data when run directly, and a missing data file is reported as missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fw_test_support.h"

namespace {

TEST(TestData, FoundWithoutTheEnvironmentAndAMissingFileIsNamed) {
    std::optional<std::string> saved;
    if (const char* v = std::getenv("KELVARN_TEST_DATA")) saved = v;
    ::unsetenv("KELVARN_TEST_DATA");
    const std::string shader = fwtest::test_data_path("shaders/sprite.glsl");
    const bool found = std::filesystem::is_regular_file(shader);
    std::string text, error;
    try {
        text = fwtest::read_text(fwtest::test_data_path("shaders/no_such_shader.glsl"));
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (saved) ::setenv("KELVARN_TEST_DATA", saved->c_str(), 1);
    EXPECT_TRUE(found) << shader;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_NE(error.find("shaders/no_such_shader.glsl"), std::string::npos) << error;
}

}  // namespace
