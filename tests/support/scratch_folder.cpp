/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it when its owner
 * goes.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace tamrin {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tamrin-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tamrin
