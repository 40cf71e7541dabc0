/*
 * Runs a playtest script against a new workbench, reading it from the named file or from standard
 * input and writing its output to standard output.
 */
#include "playtest/script.h"

#include <fstream>
#include <iostream>

#include "playtest/command.h"

namespace tamrin {
namespace {

bool runScriptFile(const WorkbenchOptions& options, const Arguments& arguments) {
    if (arguments.size() != 1) throw std::runtime_error("script needs a file, or -");
    const bool piped = arguments[0] == "-";
    std::ifstream file;
    if (!piped) file.open(arguments[0]);
    // For - nothing is opened, and a stream that was never opened reports no failure, so this
    // refuses just a file that failed to open.
    if (!file) throw std::runtime_error("cannot read " + arguments[0]);
    Workbench bench(options);
    return runScript(bench, piped ? std::cin : file, std::cout);
}

const Command kScript{"script", "FILE", runScriptFile};

}  // namespace
}  // namespace tamrin
