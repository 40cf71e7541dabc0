/*
 * Turns the command line into options and a command, and the command's result into an exit code.
 * Options are taken off the front of the words, then the first word left is looked up among the
 * commands in Command::all(). A command returning true exits with 0; false, a missing or unknown
 * command and a thrown exception all exit with 1.
 */
#include <climits>
#include <cstdio>
#include <stdexcept>

#include "platform/core/memory.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    // "1280x720" gives the words "1280" and "720". Without an x the second word is empty and is
    // left to numberArgument.
    const Arguments sides{text.substr(0, cross),
                          cross == std::string::npos ? "" : text.substr(cross + 1)};
    return {numberArgument(sides, 0, kSmallestSide, kLargestSide),
            numberArgument(sides, 1, kSmallestSide, kLargestSide)};
}

/// Takes the options off the front of the words.
WorkbenchOptions takeOptions(Arguments& words) {
    WorkbenchOptions options;
    // Stops at the first word without the two dashes, so anything after the command's name belongs
    // to the command.
    while (!words.empty() && words[0].starts_with("--")) {
        const bool isSwitch = words[0] == "--online";
        if (isSwitch) options.online = true;
        else if (words.size() < 2) throw std::runtime_error(words[0] + " needs a value");
        else if (words[0] == "--seed") options.seed = numberArgument(words, 1, 0, INT_MAX);
        else if (words[0] == "--save") options.saveFolder = words[1];
        else if (words[0] == "--size") options.size = parseSize(words[1]);
        else throw std::runtime_error("unknown option " + words[0]);
        // A switch uses up one word, any other option also its value.
        words.erase(words.begin(), words.begin() + (isSwitch ? 1 : 2));
    }
    return options;
}

bool run(Arguments words) {
    const WorkbenchOptions options = takeOptions(words);
    for (const Command* command : Command::all())
        if (!words.empty() && command->name == words[0])
            return command->run(options, {words.begin() + 1, words.end()});
    fmt::print(stderr, "usage: playtest [--seed N] [--save DIR] [--size WxH] [--online] COMMAND\n");
    for (const Command* command : Command::all())
        fmt::print(stderr, "  {} {}\n", command->name, command->usage);
    return false;
}

}  // namespace
}  // namespace tamrin

int main(int argc, char** argv) {
    tamrin::keepFreedMemory();
    // Line buffering makes each finished line appear at once even when the output goes to a pipe,
    // and keeps it if the process dies later.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return tamrin::run({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        // Goes to standard output, among the commands' own result lines, unlike the usage text.
        fmt::print("error {}\n", error.what());
        return 1;
    }
}
