# Writes the game's list of features, FEATURE(Name) for every `void Register<Name>(Registrar&)` that begins a line of
# a source under SOURCES (a folder), into OUTPUT. The build runs it whenever a source changes; the list is rewritten
# only when it differs, so that nothing that includes it is compiled again otherwise.
file(GLOB_RECURSE sources ${SOURCES}/*.cpp)
list(SORT sources)
set(features "// Made by the build from the sources' Register functions.\n")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^void Register[A-Za-z0-9]+\\((game::)?Registrar&")
  foreach(line ${lines})
    string(REGEX REPLACE "^void Register([A-Za-z0-9]+).*" "FEATURE(\\1)" feature "${line}")
    string(APPEND features "${feature}\n")
  endforeach()
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${features}")
