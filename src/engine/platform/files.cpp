/*
 * Reads files whole or by range, and replaces files by writing a temporary neighbour and renaming
 * it over the target. FileWriter owns that neighbour: bytes are appended, then Finish syncs,
 * renames and turns the same descriptor into an OpenFile. If anything throws before the rename,
 * its destructor deletes the neighbour and the target keeps its old bytes. RemoveLeftoverWrites
 * clears up neighbours whose process died before that.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may store only part of the bytes, so the loop goes on with what remains; an
        // interrupted call is simply repeated.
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
    // The last, partly filled read sets the fail bit but still delivers bytes, so gcount decides:
    // 70000 bytes come as 65536, 4464 and then 0.
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0) {
        bytes.append(buffer.data(), static_cast<size_t>(stream.gcount()));
    }
    // A file that did not open or failed midway never reaches its end, which tells it from an
    // empty file, whose result is an empty string.
    if (!stream.eof()) return std::nullopt;
    return bytes;
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, and a folder that already exists keeps its
    // permissions.
    if (folder.empty() || std::filesystem::is_directory(folder)) return;
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

OpenFile::OpenFile(const std::filesystem::path& file) : _descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

std::string OpenFile::Read(uint64_t offset, size_t length) const {
    std::string bytes(length, '\0');
    for (size_t done = 0; done < length;) {
        // pread takes its own offset and leaves the descriptor's position alone, which lets
        // threads share one OpenFile.
        const ssize_t got = pread(_descriptor, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (got == 0) throw std::runtime_error("the file is shorter than expected");
        if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "reading a file");
        if (got > 0) done += static_cast<size_t>(got);
    }
    return bytes;
}

std::string OpenFile::ReadAll() const {
    struct stat facts {};
    if (fstat(_descriptor, &facts) != 0) throw std::system_error(errno, std::generic_category(), "reading a file");
    return Read(0, static_cast<size_t>(facts.st_size));
}

/// Owns the temporary file until it takes the name.
class FileWriter {
public:
    explicit FileWriter(const std::filesystem::path& file) : _file(file), _temporary(file.string() + ".XXXXXX") {
        MakePrivateFolder(file.parent_path());
        // A name of its own, because two copies of the game may share a data folder.
        _descriptor = mkostemp(_temporary.data(), O_CLOEXEC);
        if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
    }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter() {
        // Finish sets the descriptor to -1, since by then the OpenFile owns it and the temporary
        // name is gone.
        if (_descriptor < 0) return;
        close(_descriptor);
        unlink(_temporary.c_str());
    }

    void Append(std::string_view bytes) const {
        if (!WriteAll(_descriptor, bytes)) Fail();
    }

    std::unique_ptr<const OpenFile> Finish() {
        // The sync comes before the rename; otherwise a power cut could leave the new name on
        // bytes that never reached the disk.
        if (fsync(_descriptor) != 0 || rename(_temporary.c_str(), _file.c_str()) != 0) Fail();
        // mkostemp opens for reading and writing, so the descriptor can serve reads without
        // opening the file again.
        return std::unique_ptr<const OpenFile>{new OpenFile{std::exchange(_descriptor, -1)}};
    }

private:
    [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), _file.string()); }

    // Only a reference, so the caller's path must outlive the writer.
    const std::filesystem::path& _file;
    std::string _temporary;
    int _descriptor = -1;
};

std::unique_ptr<const OpenFile> WritePrivateFile(const std::filesystem::path& file,
                                                 const std::function<void(const FileAppender&)>& write) {
    FileWriter writer{file};
    // An exception from the callback unwinds through the writer, which discards the partial file.
    write([&](std::string_view bytes) { writer.Append(bytes); });
    return writer.Finish();
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    WritePrivateFile(file, [bytes](const FileAppender& append) { append(bytes); });
}

void RemoveLeftoverWrites(const std::filesystem::path& file) {
    constexpr auto oldEnough = std::chrono::hours{1};
    // As mkostemp names them: the file's name, a dot and six characters.
    const std::string prefix = file.filename().string() + ".";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        // For "save.json" the prefix has 10 characters, so only names of 16 match;
        // "save.json.damaged" has 17 and stays.
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6 || !entry.is_regular_file(ignored)) continue;
        const auto written = entry.last_write_time(ignored);
        // A file whose age cannot be read, perhaps because it has just been renamed or removed, is
        // left alone.
        if (!ignored && std::filesystem::file_time_type::clock::now() - written > oldEnough)
            std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace engine
