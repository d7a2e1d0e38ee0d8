# The splash and About picture of each edition, filled in from one drawing.

function(tessaly_splash name product edition accent)
    set(usual "Broadcast titles, from the keyboard to air")
    set(usual-long "The last run did not end cleanly. Its working files have been cleared.")
    foreach(variant "" "-long")
        set(note "${usual${variant}}")
        set(stem "${CMAKE_CURRENT_BINARY_DIR}/dialogs/${name}${variant}")
        configure_file(dialogs/splash.svg.in "${stem}.svg" @ONLY)
        add_custom_command(OUTPUT "${stem}.bmp"
            COMMAND "${RSVG_CONVERT}" -o "${stem}.png" "${stem}.svg"
            COMMAND "${IMAGEMAGICK}" "${stem}.png" -type TrueColor "BMP3:${stem}.bmp"
            DEPENDS "${stem}.svg" VERBATIM)
        list(APPEND pictures "${stem}.bmp")
    endforeach()
    set(pictures ${pictures} PARENT_SCOPE)
endfunction()

tessaly_splash(pictavo Pictavo "STILL STORE" "#5fd3a0")
tessaly_splash(meridel Tessaly "CG MERIDEL" "#6cb8ff")
tessaly_splash(toolbund Tessaly "CG + TOOLBUND" "#c9a6ff")
tessaly_splash(vorlan Tessaly "CG VORLAN" "#ffb93b")
