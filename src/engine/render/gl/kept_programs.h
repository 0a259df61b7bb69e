#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Programs that the driver linked in an earlier run, kept as its own binaries. The compiler's first use costs a start
/// more than its first frame does; a start that finds its programs here never wakes the compiler.
namespace engine::gl {

/// Keeps every program linked from now on in the folder, made when first needed. An empty path keeps none.
void KeepProgramsIn(std::filesystem::path folder);

/// What tells one program from another on one driver: the driver's name and version, and both sources.
std::string ProgramKey(std::string_view vertexSource, std::string_view fragmentSource);

/// Asks the driver to let a program about to be linked be kept.
void PrepareToKeep(unsigned program);

/// Loads what was kept for the key into the program; false, and the program still to be linked, if nothing usable was.
bool LoadKeptProgram(unsigned program, const std::string& key);

/// Keeps a linked program under its key. A failure only costs the next start its time.
void KeepProgram(unsigned program, const std::string& key);

}  // namespace engine::gl
