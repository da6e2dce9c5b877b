# The build id must not depend on where the source or the build folder lives.
# Copies every file the real build id is made from into a fresh source folder
# and a build folder outside it (different names and depths from the real
# ones), digests that list, and requires the id the build itself made.
# Then changes one file's contents and requires a different id.
#
# cmake -DLIST=<sim-sources.txt> -DBUILT=<BuildId.cpp> -DVERSION=<version>
#       -DSOURCE_ROOT=<dir> -DBINARY_ROOT=<dir> -DSCRIPT=<BuildId.cmake> -DWORK=<scratch dir>
#       -P BuildIdPaths.cmake
file(REMOVE_RECURSE "${WORK}")
set(moved_source "${WORK}/elsewhere/checkout-of-the-game")
set(moved_build "${WORK}/out")
file(STRINGS "${LIST}" sources)
set(moved_list "")
foreach(src ${sources})
  file(RELATIVE_PATH in_build "${BINARY_ROOT}" "${src}")
  if(NOT in_build MATCHES "^\\.\\./")
    set(dest "${moved_build}/${in_build}")
  else()
    file(RELATIVE_PATH in_source "${SOURCE_ROOT}" "${src}")
    set(dest "${moved_source}/${in_source}")
  endif()
  get_filename_component(dest_dir "${dest}" DIRECTORY)
  file(COPY "${src}" DESTINATION "${dest_dir}")
  string(APPEND moved_list "${dest}\n")
endforeach()
file(WRITE "${WORK}/list.txt" "${moved_list}")

function(build_id out_var)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DLIST=${WORK}/list.txt -DOUT=${WORK}/BuildId.cpp -DVERSION=${VERSION}
            -DSOURCE_ROOT=${moved_source} -DBINARY_ROOT=${moved_build} -P "${SCRIPT}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "BuildId.cmake failed on the moved folders")
  endif()
  file(READ "${WORK}/BuildId.cpp" text)
  string(REGEX MATCH "ss-[0-9.]+-[0-9a-f]+" id "${text}")
  set(${out_var} "${id}" PARENT_SCOPE)
endfunction()

file(READ "${BUILT}" built_text)
string(REGEX MATCH "ss-[0-9.]+-[0-9a-f]+" built_id "${built_text}")
build_id(moved_id)
if(NOT moved_id STREQUAL built_id)
  message(FATAL_ERROR "the build id depends on the folders' places: ${built_id} here, ${moved_id} when moved")
endif()

list(GET sources 0 first)
file(RELATIVE_PATH first_rel "${SOURCE_ROOT}" "${first}")
file(APPEND "${moved_source}/${first_rel}" "\n// a changed rule\n")
build_id(changed_id)
if(changed_id STREQUAL built_id)
  message(FATAL_ERROR "a changed source kept the build id ${built_id}")
endif()
message(STATUS "build id ${built_id} in both places; ${changed_id} after a change")
file(REMOVE_RECURSE "${WORK}")
