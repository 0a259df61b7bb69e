/*
 * Starts a program from the `bin` folder beside the share folder and talks to it in lines through
 * two pipes, one for each direction. Reading blocks until a whole line has come or the program
 * closes its output. Memory figures are read from `/proc`, so they can be had only while the
 * program runs, before `Finish` has waited for it.
 */
#include "tools/bench/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/platform/paths.h"

namespace bench {

ChildProcess::ChildProcess(const std::string& name, std::vector<std::string> arguments, const std::string& folder)
    : _name(name) {
    arguments.insert(arguments.begin(), engine::ShareFolder().parent_path() / "bin" / name);
    // The extra element stays null and ends the argument list, as `posix_spawn` requires. The
    // others point into `arguments`, which must not change until the call is done.
    std::vector<char*> words(arguments.size() + 1);
    for (size_t i = 0; i < arguments.size(); ++i) words[i] = arguments[i].data();

    int input[2], output[2];
    // Close-on-exec keeps the original descriptors out of the child. If it inherited the writing
    // end of its own input, closing ours would never give it an end of file. The copies made by
    // `adddup2` do stay open.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("out of pipes");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
    const int error = posix_spawn(&_id, words.front(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The child's ends must be closed here too, or `ReadLine` would wait forever after the child
    // has ended.
    close(input[0]);
    close(output[1]);
    if (error != 0) throw std::runtime_error(name + " did not start");
    _input = input[1];
    _output = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
    // After `Finish` the id is 0: the input is closed and the process already reaped.
    if (_id != 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
        close(_input);
    }
    std::fclose(_output);
}

void ChildProcess::WriteLine(const std::string& line) const {
    if (dprintf(_input, "%s\n", line.c_str()) < 0) throw std::runtime_error(_name + " is not listening");
}

std::string ChildProcess::ReadLine() const {
    std::string line;
    for (int next = std::fgetc(_output); next != '\n'; next = std::fgetc(_output)) {
        if (next == EOF) throw std::runtime_error(_name + " has ended");
        line += static_cast<char>(next);
    }
    return line;
}

void ChildProcess::Finish() {
    close(_input);
    int status = 0;
    // The id is cleared before the result is judged, so a throw here cannot lead the destructor to
    // kill an id that may belong to another process. A nonzero status covers both a failing exit
    // code and a signal.
    if (waitpid(std::exchange(_id, 0), &status, 0) < 0 || status != 0) throw std::runtime_error(_name + " failed");
}

namespace {

/// The kilobytes on the line of the file that starts with `key`.
double ReadKilobytes(const std::string& file, std::string_view key) {
    std::ifstream lines{file};
    for (std::string word; lines >> word;) {
        // From "VmHWM: 5120 kB" this returns 5120. Without the key the result is -1, which the
        // callers take to mean that the process has ended.
        if (double kilobytes = 0; word == key && lines >> kilobytes) return kilobytes;
    }
    return -1;
}

}  // namespace

double ChildProcess::PeakKilobytes() const {
    const double kilobytes = ReadKilobytes(fmt::format("/proc/{}/status", _id), "VmHWM:");
    if (kilobytes < 0) throw std::runtime_error(_name + " has ended");
    return kilobytes;
}

double ChildProcess::ProportionalKilobytes() const {
    const double kilobytes = ReadKilobytes(fmt::format("/proc/{}/smaps_rollup", _id), "Pss:");
    if (kilobytes < 0) throw std::runtime_error(_name + " has ended");
    return kilobytes;
}

}  // namespace bench
