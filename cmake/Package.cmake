# Zips the shipped files of the program folder DIST into ZIP. Jobs and working files that a run left there stay out.

file(GLOB shipped RELATIVE "${DIST}"
    "${DIST}/*.exe" "${DIST}/*.EXE" "${DIST}/*.dll" "${DIST}/*.DLL" "${DIST}/samples")
set(staging "${ZIP}.staging")
file(REMOVE_RECURSE "${staging}")
foreach(name IN LISTS shipped)
    file(COPY "${DIST}/${name}" DESTINATION "${staging}/Tessaly")
endforeach()
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../resources/dist/" DESTINATION "${staging}/Tessaly")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip Tessaly
    WORKING_DIRECTORY "${staging}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${staging}")
message(STATUS "Wrote ${ZIP}")
