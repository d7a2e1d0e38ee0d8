# Cuts the row of background patterns into one bitmap each.

set(row "${CMAKE_CURRENT_BINARY_DIR}/preferences/patterns.png")
set(tiles)
foreach(index RANGE 12)
    list(APPEND tiles "${CMAKE_CURRENT_BINARY_DIR}/preferences/pattern-${index}.bmp")
endforeach()
add_custom_command(OUTPUT ${tiles}
    COMMAND "${IMAGEMAGICK}" "${row}" -crop 16x16 +repage -type TrueColor
            "BMP3:${CMAKE_CURRENT_BINARY_DIR}/preferences/pattern-%d.bmp"
    DEPENDS "${row}" VERBATIM)
list(APPEND pictures ${tiles})
