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

set(top "app|remote|playout|editors|shared")
forbid(platform "job|registry|${top}")
forbid(job "registry|${top}")
forbid(registry "job|${top}")
# The font manager is a program of its own: what it shares with the frame is a protocol's constants, in platform/.
forbid(fontmanager "${top}")

# The top layer is a stack, each folder over those after it: a folder includes only itself and what lies beneath.
set(stack app remote playout editors shared)
set(above)
foreach(folder IN LISTS stack)
    if(above)
        list(JOIN above "|" higher)
        forbid(${folder} "${higher}")
    endif()
    list(APPEND above ${folder})
endforeach()

# The play-out engine sees the windows only through its site. Of the editors it knows only the title editor's commands.
function(forbid_in_engine)
    file(GLOB_RECURSE files "${SOURCE}/playout/take/*.cpp" "${SOURCE}/playout/take/*.h")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^#include \"")
        list(FILTER includes INCLUDE REGEX "^#include \"(\\.\\.|${top})/")
        list(FILTER includes EXCLUDE REGEX "^#include \"(editors/cg/CGEditorProc\\.h|playout/take/)")
        if(includes)
            message(SEND_ERROR "${file}: error: the engine includes a window of the layer above: ${includes}")
        endif()
    endforeach()
endfunction()
forbid_in_engine()
