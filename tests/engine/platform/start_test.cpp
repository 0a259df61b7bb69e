/*
 * Runs the whole program in a child process with a faulty command line, deployment or display, and
 * checks that it fails with one line on standard error. Start forks, prepares the child's
 * environment and collects its output through a pipe. The table of cases moves through the stages
 * of starting, from the options to the first drawing.
 */
#include <SDL_hints.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/platform/files.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Outcome {
    // The raw status from waitpid, to be read with WIFEXITED and WEXITSTATUS.
    int Status = -1;
    std::string Error;
};

/// Runs the program in a child process, with SDL's hints as a fresh process has them, and gives its exit status and
/// what it wrote on standard error.
Outcome Start(std::vector<const char*> arguments, bool isDriven, const std::vector<const char*>& unset,
              const std::vector<std::pair<const char*, const char*>>& set) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no child process");
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        // Done in the child, so neither the test process nor the next case is affected.
        for (const char* name : unset) unsetenv(name);
        for (const auto& [name, value] : set) setenv(name, value, 1);
        // Comes after the environment is set, since SDL also takes hints from environment
        // variables.
        SDL_ResetHints();
        // The program's name goes first, as in argv.
        arguments.insert(arguments.begin(), "dunmarrow");
        // A driven program opens its window when it first draws.
        _exit(RunProgram(arguments, isDriven, [](Application& application, const Options&) { application.Draw(); }));
    }
    // Without this the loop below would wait forever, as the pipe would still have a writer.
    close(output[1]);
    Outcome outcome;
    char buffer[4096];
    // Reads to the end before waiting for the child: a child blocked on a full pipe would never
    // exit.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) outcome.Error.append(buffer, count);
    close(output[0]);
    waitpid(child, &outcome.Status, 0);
    return outcome;
}

TEST(ProgramStart, EachFaultIsOneLineAndAFailure) {
    const TemporaryFolder folder;
    const std::string data = (folder.Path() / "data").string();
    const std::string good = (folder.Path() / "good.json").string();
    const std::string broken = (folder.Path() / "broken.json").string();
    WritePrivateFile(good, R"({"NewsUrl":"http://127.0.0.1:1/news"})");
    WritePrivateFile(broken, R"({"NewsUrl":)");
    // Removed for each case, so that the result does not depend on the desktop where the tests
    // run.
    const std::vector<const char*> noDisplay{"DISPLAY", "WAYLAND_DISPLAY"};

    struct Case {
        std::vector<const char*> Arguments;
        bool IsDriven;
        std::vector<std::pair<const char*, const char*>> Set;
        const char* Says;
    };
    // Each case passes the stages before its own. The driven one gets past the missing display and
    // fails only when its first drawing opens the window. The pointers from c_str stay good
    // because the strings outlive the table.
    const Case cases[] = {
        {{"--colour", "red"}, false, {}, "unknown option \"--colour\""},
        {{"--size", "12"}, false, {}, "--size takes WxH"},
        {{"--data-dir", data.c_str(), "--deployment", broken.c_str()}, false, {}, "is not a JSON object"},
        {{"--data-dir", data.c_str(), "--deployment", "missing.json"}, false, {}, "cannot be read"},
        {{"--data-dir", data.c_str(), "--deployment", good.c_str()}, false, {}, "there is no display"},
        {{"--data-dir", data.c_str(), "--deployment", good.c_str()},
         true,
         {{"SDL_VIDEO_EGL_DRIVER", "missing-egl.so"}},
         "OpenGL ES 3.0 is not available"},
    };
    for (const Case& given : cases) {
        const Outcome outcome = Start(given.Arguments, given.IsDriven, noDisplay, given.Set);
        // An exit is required, so a crash by a signal does not pass as a failure.
        EXPECT_TRUE(WIFEXITED(outcome.Status) && WEXITSTATUS(outcome.Status) != 0) << given.Says;
        // The expression has to match the whole output, so a second line or a missing line end
        // fails.
        EXPECT_THAT(outcome.Error, AllOf(MatchesRegex("dunmarrow: [^\n]*\n"), HasSubstr(given.Says)));
    }
}

}  // namespace
}  // namespace engine
