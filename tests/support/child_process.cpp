/*
 * Runs shell commands for the tests, either beside them with fork and exec, or to their end with
 * popen and their output collected.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace tamrin {

ChildProcess::ChildProcess(const std::string& command) {
    const std::string line = "exec " + command;
    pid_ = fork();
    if (pid_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
}

int ChildProcess::end(int signal) {
    // pid_ is -1 after a failed fork and 0 after an earlier call; kill() would take these for
    // every process it may signal or for its own group.
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string outputOf(const std::string& command) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe{
        popen(("exec 2>&1; " + command).c_str(), "r"), &pclose};
    std::string output;
    for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
    return output;
}

}  // namespace tamrin
