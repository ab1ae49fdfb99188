#include "app/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/sample_data.h"

extern char** environ;

namespace apptest {

namespace fs = std::filesystem;

ProgramWorld::ProgramWorld() {
    std::string pattern = (fs::temp_directory_path() / "kelvarn_program_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "xdg");
    // A hard link where the file system allows one: a sanitizer build of the program is over a gigabyte,
    // and the program tests run side by side.
    std::error_code ec;
    fs::create_hard_link(KELVARN_PROGRAM_PATH, root_ / "bin" / "kelvarn", ec);
    if (ec) fs::copy_file(KELVARN_PROGRAM_PATH, root_ / "bin" / "kelvarn");
}

ProgramWorld::~ProgramWorld() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void ProgramWorld::write_data() {
    fs::create_directories(root_ / "data");
    StoneFinchGames::CommonLib::sample_data::write_sample_folder(
        StoneFinchGames::CommonLib::String((root_ / "data").string()));
}

RunResult ProgramWorld::run(const std::vector<std::string>& args, int frames,
                            const std::map<std::string, std::string>& extraEnvironment) const {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    env["SDL_VIDEODRIVER"] = "offscreen";
    env["XDG_DATA_HOME"] = (root_ / "xdg").string();
    env["KELVARN_EXIT_AFTER_FRAMES"] = std::to_string(frames);
    // The OpenGL driver's own allocations are released only when its library is unloaded at the end of
    // the run, which leaves the leak checker with frames of an unknown module; leaks of the program's own
    // code are covered by the in-process tests.
    env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1";
    // No desktop viewer is started for a crash text during tests: nothing is found on this search path.
    env["PATH"] = (root_ / "bin").string();
    for (const auto& [k, v] : extraEnvironment) env[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string program = (root_ / "bin" / "kelvarn").string();
    std::vector<std::string> argText{program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argText) argv.push_back(s.data());
    argv.push_back(nullptr);

    const std::string outPath = (root_ / "stdout.txt").string(), errPath = (root_ / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, (root_ / "bin").c_str());
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("could not start the program");
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = read_text(outPath);
    result.err = read_text(errPath);
    return result;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace apptest
