#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing if the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folder, for the user alone, unless it exists. Throws.
void MakePrivateFolder(const std::filesystem::path& folder);

/// A file held open for reading. It reads the same bytes after its name is given to another file.
class OpenFile {
public:
    /// Throws when the file cannot be opened.
    explicit OpenFile(const std::filesystem::path& file);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Any thread may read. Throws unless all the bytes are there.
    std::string Read(uint64_t offset, size_t length) const;
    std::string ReadAll() const;

private:
    friend class FileWriter;
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

/// Appends to a file being written; throws when the bytes cannot be stored.
using FileAppender = std::function<void(std::string_view bytes)>;

/// Replaces the file in one step, so that a kill or a power cut leaves the old bytes or the new. The file is readable
/// by the user alone. `write` gives the bytes in pieces. Gives the new file, open. Throws.
std::unique_ptr<const OpenFile> WritePrivateFile(const std::filesystem::path& file,
                                                 const std::function<void(const FileAppender&)>& write);
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files of writes of the file that a kill cut short, once they are too old to be the write of
/// another copy of the game under way.
void RemoveLeftoverWrites(const std::filesystem::path& file);

}  // namespace engine
