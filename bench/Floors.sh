# Floors that only tools outside Wine can measure. scripts/bench measures them again beside each benchmark program,
# so that a figure and its floor meet the same load, and passes them in the environment (see OutsideFloor).

# Milliseconds for ffmpeg, on one thread, to draw a line of its own text with edge and shadow on each of that many
# clear PAL pages and write each as a run-length Targa. Its start-up is measured apart and taken off.
ffmpeg_milliseconds_per_page() {
    local pages=$1 folder start lone many
    folder=$(mktemp -d)
    frames() {
        start=$(date +%s%N)
        ffmpeg -v error -y -threads 1 -filter_threads 1 -f lavfi -i 'color=black@0:720x576,format=bgra' \
            -frames:v "$1" -vf "drawtext=font=Liberation Sans:fontsize=31:fontcolor=white:borderw=2:shadowx=2:\
shadowy=2:x=(w-tw)/2:y=480:text='The quick brown fox jumps over page %{n}'" -threads 1 "$folder/%d.tga"
        echo $(($(date +%s%N) - start))
    }
    frames 1 >/dev/null
    lone=$(frames 1)
    many=$(frames $((pages + 1)))
    rm -rf "$folder"
    awk "BEGIN { print ($many - $lone) / $pages / 1e6 }"
}

measure_floors() {
    TESSALY_FLOOR_FFMPEG_TGA_MS=$(ffmpeg_milliseconds_per_page 200)
    export TESSALY_FLOOR_FFMPEG_TGA_MS
}
