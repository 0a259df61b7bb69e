/*
 * Makes a fresh folder under the system's temporary one for each object and deletes it with
 * everything inside when the object dies.
 */
#include "tools/bench/data_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/platform/files.h"

namespace bench {

DataFolder::DataFolder() {
    // mkdtemp writes over the six X's in place, so `folder` holds the real name afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "dunmarrow-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    Path = folder;
    engine::WritePrivateFile(Deployment(), R"({"NewsUrl":"http://127.0.0.1:1/"})");
}

DataFolder::~DataFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}

}  // namespace bench
