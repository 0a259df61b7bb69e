/*
 * Saves linked programs as driver binaries in a folder and loads them back by key. `ProgramKey`
 * makes the key, `LoadKeptProgram` looks for its file, and after a miss the caller runs
 * `PrepareToKeep`, links, and calls `KeepProgram`. All but the key making depend on `CanKeep`, so
 * without a folder or a binary format they do nothing. Whatever fails to match counts as a miss,
 * and the caller compiles instead.
 */
#include "engine/render/gl/kept_programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine::gl {
namespace {

/// A kept file holds this mark, the key's length and the key, the binary's format, and the binary.
constexpr std::string_view Mark = "dunmarrow program 1\n";

// A static inside a function is built on first use, so it is ready whenever it is asked for.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Asks GL, so it needs a current context once a folder is set. A driver may offer no binary format
// at all.
bool CanKeep() {
    if (Folder().empty()) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

/// The file's name only spreads the keys; the key inside decides.
std::filesystem::path FileOf(std::string_view key) {
    // The cast keeps a negative `char` from spreading its sign over the upper bits. Two keys with
    // the same hash share a file: the later one replaces the earlier, whose next load is then a
    // miss.
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : key) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    return Folder() / fmt::format("{:016x}", hash);
}

void Append(std::string& bytes, uint32_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Takes the number off the front of the view, or leaves the view as it was if too few bytes
// remain. The copy is needed because the bytes may not be aligned.
std::optional<uint32_t> Take(std::string_view& bytes) {
    uint32_t number = 0;
    if (bytes.size() < sizeof number) return std::nullopt;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return number;
}

}  // namespace

void KeepProgramsIn(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::string ProgramKey(std::string_view vertexSource, std::string_view fragmentSource) {
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string_view{value ? value : ""};
    };
    std::string key;
    // Each part is preceded by its length, so "ab" with "c" and "a" with "bc" give different keys.
    for (const std::string_view part : {text(GL_RENDERER), text(GL_VERSION), vertexSource, fragmentSource}) {
        Append(key, static_cast<uint32_t>(part.size()));
        key += part;
    }
    return key;
}

void PrepareToKeep(unsigned program) {
    if (CanKeep()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

bool LoadKeptProgram(unsigned program, const std::string& key) {
    if (!CanKeep()) return false;
    const std::optional<std::string> file = ReadFile(FileOf(key));
    if (!file || !file->starts_with(Mark)) return false;
    std::string_view rest = std::string_view{*file}.substr(Mark.size());
    const std::optional<uint32_t> keyLength = Take(rest);
    // The length is checked before the key is compared, so a file that was cut short is a miss.
    if (!keyLength || rest.size() < *keyLength || rest.substr(0, *keyLength) != key) return false;
    rest.remove_prefix(*keyLength);
    const std::optional<uint32_t> format = Take(rest);
    if (!format || rest.empty()) return false;
    glProgramBinary(program, *format, rest.data(), static_cast<GLsizei>(rest.size()));
    GLint isLinked = GL_FALSE;
    // The driver may refuse a binary it once made, and the link status is what tells.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

void KeepProgram(unsigned program, const std::string& key) {
    if (!CanKeep()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string binary(static_cast<size_t>(length), '\0');
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    // `length` now holds the bytes really written, which may be fewer than were announced.
    binary.resize(static_cast<size_t>(std::max(length, 0)));
    if (binary.empty()) return;

    std::string bytes{Mark};
    Append(bytes, static_cast<uint32_t>(key.size()));
    bytes += key;
    Append(bytes, format);
    bytes += binary;
    // A full disk or a folder that cannot be made ends in a warning, and the linked program stays
    // usable.
    try {
        MakePrivateFolder(Folder());
        WritePrivateFile(FileOf(key), bytes);
    } catch (const std::exception& error) {
        LogWarning("a built program is not kept: {}", error.what());
    }
}

}  // namespace engine::gl
