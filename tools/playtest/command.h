#pragma once

// A file under commands/ adds to playtest by defining one of these at namespace scope:
//     const Command kTour{"tour", "MAP", runTour};

#include <fmt/core.h>

#include <stdexcept>

#include "playtest/workbench.h"

namespace tamrin {

using Arguments = std::vector<std::string>;

template <class Entry>
struct Registered {
    static std::vector<const Entry*>& all() {
        static std::vector<const Entry*> entries;
        return entries;
    }
    /// By name. Throws std::runtime_error if there is none.
    static std::vector<const Entry*> startingWith(const std::string& prefix) {
        std::vector<const Entry*> found = all();
        std::erase_if(found, [&](const Entry* entry) { return !entry->name.starts_with(prefix); });
        if (found.empty()) throw std::runtime_error("nothing is called " + prefix);
        std::ranges::sort(found, {}, &Entry::name);
        return found;
    }
    Registered() { all().push_back(static_cast<const Entry*>(this)); }
};

struct Command : Registered<Command> {
    /// False if anything fell short.
    using Run = bool (*)(const WorkbenchOptions&, const Arguments&);

    Command(const char* word, const char* arguments, Run function)
        : name(word), usage(arguments), run(function) {}

    std::string name;
    std::string usage;
    Run run;
};

/// Writes the frame as <name>.png in the gallery's folder.
using TakeShot = std::function<void(Workbench&, const std::string& name)>;

/// Pictures for `gallery DIR [SET]`. Each set runs in a process of its own.
struct GallerySet : Registered<GallerySet> {
    using Run = void (*)(const WorkbenchOptions&, const TakeShot&);

    GallerySet(const char* word, Run function) : name(word), run(function) {}

    std::string name;
    Run run;
};

using ReportProblem = std::function<void(const std::string& problem)>;

/// Reports each layout problem of what is on screen, after the name of the screen.
void reportLayoutProblems(const ReportProblem& report, const std::string& screen);

/// Checks for `audit [CHECK]`. Each runs in a process of its own.
struct AuditCheck : Registered<AuditCheck> {
    using Run = void (*)(const WorkbenchOptions&, const ReportProblem&);

    AuditCheck(const char* word, int index, Run function)
        : name(word), scene(index), run(function) {}

    std::string name;
    int scene;
    Run run;
};

/// Runs job(0) to job(count - 1), each in a process of its own, as many at once as there are cores
/// (or as TAMRIN_JOBS says), and prints their output in order. No workbench may exist meanwhile. A
/// job that returns false, throws or crashes makes the result false.
bool runSpread(int count, const std::function<bool(int)>& job);
/// The same, handing each job's output to `take` instead of printing it.
bool runSpread(int count, const std::function<bool(int)>& job,
               const std::function<void(int job, const std::string& output)>& take);

/// For runs side by side, which cannot share a save.
inline WorkbenchOptions onScratchSave(WorkbenchOptions options) {
    options.saveFolder.clear();
    return options;
}

/// The argument as a whole number from lo to hi. Throws std::runtime_error if it is not one.
int numberArgument(const Arguments& arguments, std::size_t index, int lo, int hi);

}  // namespace tamrin
