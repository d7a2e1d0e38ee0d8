# The sample pictures of the program folder.

file(GLOB samples CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.svg")
set(sample_files)
foreach(sample IN LISTS samples)
    get_filename_component(name "${sample}" NAME_WE)
    set(file "${TESSALY_DIST}/samples/${name}.png")
    add_custom_command(OUTPUT "${file}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${TESSALY_DIST}/samples"
        COMMAND "${RSVG_CONVERT}" -o "${file}" "${sample}"
        DEPENDS "${sample}" VERBATIM)
    list(APPEND sample_files "${file}")
endforeach()

find_program(PYTHON NAMES python3 python REQUIRED)
set(file "${TESSALY_DIST}/samples/sweep.pxa")
add_custom_command(OUTPUT "${file}" COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/make-animation.py" "${file}"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/make-animation.py" VERBATIM)
list(APPEND sample_files "${file}")

add_custom_target(samples DEPENDS ${sample_files})
add_dependencies(dist samples)
