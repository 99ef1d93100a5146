/*
 * Makes a uniquely named folder under the system's temporary one, and removes it on destruction.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <system_error>

namespace zestivo {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp() writes the unique name over the X's, so it needs a string it may change.
    std::string name = std::filesystem::temp_directory_path() / "zestivo-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps remove_all() from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace zestivo
