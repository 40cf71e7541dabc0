#pragma once

#include <sys/types.h>

#include <string>

namespace tamrin {

/// A shell command that runs beside the test, and is killed at the end if it still does.
class ChildProcess {
public:
    /// The shell replaces itself with the command, so signals reach the command itself.
    explicit ChildProcess(const std::string& command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { end(9); }

    /// Sends the signal, or none for 0, and waits. Gives the exit code, or -1 if it was killed.
    int end(int signal);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

/// What the command prints on both outputs.
std::string outputOf(const std::string& command);

}  // namespace tamrin
