#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0) {
        bytes.append(buffer.data(), static_cast<size_t>(stream.gcount()));
    }
    if (!stream.eof()) return std::nullopt;
    return bytes;
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::is_directory(folder)) return;
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    MakePrivateFolder(file.parent_path());
    // A name of its own, because two copies of the game may share a data folder.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());

    const bool isStored =
        WriteAll(descriptor, bytes) && fsync(descriptor) == 0 && rename(temporary.c_str(), file.c_str()) == 0;
    const int error = errno;
    close(descriptor);
    if (isStored) return;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), file.string());
}

}  // namespace engine
