# The program's icon, in the sizes that Windows asks for.
set(icon "${CMAKE_CURRENT_BINARY_DIR}/app/icon")
add_custom_command(OUTPUT "${icon}.ico"
    COMMAND "${IMAGEMAGICK}" "${icon}.png" -define icon:auto-resize=64,48,32,16 "${icon}.ico"
    DEPENDS "${icon}.png" VERBATIM)
list(APPEND pictures "${icon}.ico")
