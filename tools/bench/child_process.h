#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// A program that lies beside the benchmark, spoken to in lines. It is ended with this object.
class ChildProcess {
public:
    /// It runs in `folder`, and its log is dropped.
    ChildProcess(const std::string& name, std::vector<std::string> arguments, const std::string& folder = ".");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line) const;
    /// Throws if the program has ended.
    std::string ReadLine() const;
    /// Closes its input and waits for it. Throws unless it succeeded.
    void Finish();
    /// The most memory that it has had resident so far.
    double PeakKilobytes() const;
    /// Its memory now, each page shared with other processes counted as a share: what running it costs.
    double ProportionalKilobytes() const;

private:
    std::string _name;
    pid_t _id = 0;
    int _input = -1;
    std::FILE* _output = nullptr;
};

}  // namespace bench
