/*
 * Runs the audit checks whose names begin with the given prefix, each in a process of its own, and
 * fails if one did not finish or wrote a line. A problem reaches the parent only as text, so the
 * parent passes the output on and counts its newlines, scene by scene.
 */
#include "playtest/command.h"

namespace tamrin {
namespace {

bool runAudit(const WorkbenchOptions& options, const Arguments& arguments) {
    const auto checks = AuditCheck::startingWith(arguments.empty() ? "" : arguments[0]);
    const auto runCheck = [&](int index) {
        const AuditCheck& check = *checks[index];
        // Whatever the game logs as an error, an unset reference for one, is a problem too.
        const ReportProblem report = [&](const std::string& problem) {
            fmt::print("problem scene={} check={} {}\n", check.scene, check.name, problem);
        };
        WorkbenchOptions audited = onScratchSave(options);
        audited.onLoggedError = report;
        check.run(audited, report);
        return true;
    };

    std::map<int, int> problems;
    const bool allRan = runSpread(
        static_cast<int>(checks.size()), runCheck, [&](int index, const std::string& output) {
            fmt::print("{}", output);
            // Adding zero still makes the entry, so a scene whose checks wrote nothing is listed
            // with problems=0.
            problems[checks[index]->scene] += static_cast<int>(std::ranges::count(output, '\n'));
        });
    bool sound = allRan;
    for (const auto& [scene, count] : problems) {
        fmt::print("audit scene={} problems={}\n", scene, count);
        sound = sound && count == 0;
    }
    return sound;
}

const Command kAudit{"audit", "[CHECK]", runAudit};

}  // namespace
}  // namespace tamrin
