#pragma once
// Runs the built program headless in a temporary world of its own: a copy of the executable in <root>/bin
// (so that its data folder is <root>/data), a user data folder <root>/xdg, and an optional sample data
// folder written by the asset cache's data-file writer.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace apptest {

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

class ProgramWorld {
public:
    ProgramWorld();
    ~ProgramWorld();
    ProgramWorld(const ProgramWorld&) = delete;
    ProgramWorld& operator=(const ProgramWorld&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path saveFolder() const { return root_ / "xdg" / "Kelvarn_SaveGame_Steam"; }
    // Writes the sample data folder (<root>/data).
    void write_data();
    // Runs the program with the arguments; it is asked to stop after `frames` framework frames.
    RunResult run(const std::vector<std::string>& args, int frames,
                  const std::map<std::string, std::string>& extraEnvironment = {}) const;

private:
    std::filesystem::path root_;
};

std::string read_text(const std::filesystem::path& path);

}  // namespace apptest
