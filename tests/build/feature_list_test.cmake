# Writes a folder of sources with each form of a feature's Register function, runs the feature search over it, and
# fails unless it finds exactly the functions that the game calls. FOLDER is a scratch folder of the build.
file(REMOVE_RECURSE ${FOLDER})
file(WRITE ${FOLDER}/a/named.cpp "void RegisterNamed(Registrar& add) {\n    add.Components.Add<Named>();\n}\n")
file(WRITE ${FOLDER}/a/unnamed.cpp "void RegisterUnnamed(Registrar&) {}\n")
file(WRITE ${FOLDER}/b/qualified.cpp "void RegisterQualified(game::Registrar& add) {}\n")
file(WRITE ${FOLDER}/b/indented.cpp "    void RegisterIndented(Registrar& add) {}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${FOLDER} -DOUTPUT=${FOLDER}/list.h -P ${FEATURES}
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${FOLDER}/list.h found REGEX "^FEATURE")
set(expected "FEATURE(Named);FEATURE(Unnamed);FEATURE(Qualified)")
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "found ${found}, not ${expected}")
endif()
