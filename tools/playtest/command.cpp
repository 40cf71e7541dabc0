/*
 * Spreads numbered jobs over forked processes and gathers what each prints, then offers small
 * helpers for commands. Each child writes to its own temporary file, which the parent reads once
 * the child has ended. Output is handed on in the order of the jobs, whatever order they finish
 * in.
 */
#include "playtest/command.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/ui/inspection.h"

namespace tamrin {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Child {
    int job;
    File output;
};

int jobsAtOnce() {
    const char* wanted = std::getenv("TAMRIN_JOBS");
    // At least 1, since `hardware_concurrency` may give 0 and `atoi` gives 0 for text that is no
    // number.
    return std::max(
        1, wanted ? std::atoi(wanted) : static_cast<int>(std::thread::hardware_concurrency()));
}

[[noreturn]] void runAsChild(const std::function<bool(int)>& job, int index, std::FILE* output) {
    // The child is killed if its parent dies, so an interrupted run leaves no jobs behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(fileno(output), STDOUT_FILENO);
    bool passed = false;
    try {
        passed = job(index);
    } catch (const std::exception& error) {
        fmt::print("error {}\n", error.what());
    }
    // `_exit` does not flush the standard streams, so output still in the buffer would be lost
    // without this.
    std::fflush(stdout);
    _exit(passed ? 0 : 1);
}

std::string contentsOf(std::FILE* file) {
    std::string text;
    // Parent and child share one file offset, which the child's writing has moved to the end.
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

}  // namespace

bool runSpread(int count, const std::function<bool(int)>& job,
               const std::function<void(int, const std::string&)>& take) {
    std::map<pid_t, Child> running;
    std::map<int, std::string> finished;
    bool allPassed = true;
    for (int started = 0, taken = 0; taken < count;) {
        for (; started < count && std::ssize(running) < jobsAtOnce(); ++started) {
            File output{std::tmpfile(), &std::fclose};
            // Empties the buffer before the fork; otherwise the child would inherit pending text
            // and print it again into its own file.
            std::fflush(stdout);
            const pid_t pid = output ? fork() : -1;
            if (pid < 0) throw std::runtime_error("cannot start a process");
            if (pid == 0) runAsChild(job, started, output.get());
            running.emplace(pid, Child{started, std::move(output)});
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        const Child& child = ended.mapped();
        finished[child.job] = contentsOf(child.output.get());
        // A killed child cannot report its own end, so the parent adds a line to its output.
        if (WIFSIGNALED(status))
            finished[child.job] +=
                fmt::format("error run {} died of signal {}\n", child.job, WTERMSIG(status));
        allPassed = allPassed && status == 0;
        // Hands over only an unbroken run: if jobs 1 and 2 end before 0, both wait, and then 0, 1
        // and 2 are taken together.
        for (; finished.contains(taken); ++taken) take(taken, finished[taken]);
    }
    return allPassed;
}

bool runSpread(int count, const std::function<bool(int)>& job) {
    return runSpread(count, job, [](int, const std::string& output) { fmt::print("{}", output); });
}

int numberArgument(const Arguments& arguments, std::size_t index, int lo, int hi) {
    const std::string text = index < arguments.size() ? arguments[index] : "";
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x" is refused, as is the empty text that stands in
    // for an absent argument.
    if (error != std::errc{} || end != text.data() + text.size() || value < lo || value > hi)
        throw std::runtime_error(fmt::format("'{}' is not a number from {} to {}", text, lo, hi));
    return value;
}

void reportLayoutProblems(const ReportProblem& report, const std::string& screen) {
    for (const std::string& problem : ui::layoutProblems()) {
        std::string line = screen;
        line += ": ";
        line += problem;
        report(line);
    }
}

}  // namespace tamrin
