# Fails the build when a source includes a header of a layer above its own. Run with -DSOURCE=<src>.

function(forbid folder layers)
    file(GLOB_RECURSE files "${SOURCE}/${folder}/*.cpp" "${SOURCE}/${folder}/*.h")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" wrong REGEX "^#include \"(\\.\\.|${layers})/")
        if(wrong)
            message(SEND_ERROR "${file}: error: includes a higher layer: ${wrong}")
        endif()
    endforeach()
endfunction()

set(top "app|playout|editors|remote")
forbid(platform "job|registry|${top}")
forbid(job "registry|${top}")
forbid(registry "job|${top}")
