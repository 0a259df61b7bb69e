/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * owner.
 */
#include "tests/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dunmarrow-XXXXXX";
    // `mkdtemp` fills in the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code reports failures there, which suits a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
