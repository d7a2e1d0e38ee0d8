# Times ffmpeg, on one thread, at drawing a line with edge and shadow on clear PAL pages and writing each as a
# run-length Targa, and has RenderBench do the same. Its start-up is measured apart and taken off.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

nanoseconds_for() {
    local start
    start=$(date +%s%N)
    ffmpeg -v error -y -threads 1 -filter_threads 1 -f lavfi -i 'color=black@0:720x576,format=bgra' -frames:v "$1" \
        -vf "drawtext=font=Liberation Sans:fontsize=31:fontcolor=white:borderw=2:shadowx=2:shadowy=2:x=(w-tw)/2:y=480:\
text='The quick brown fox jumps over page %{n}'" -threads 1 "$folder/%d.tga"
    echo $(($(date +%s%N) - start))
}

pages=500
nanoseconds_for 1 >/dev/null
extra=$(($(nanoseconds_for $((pages + 1))) - $(nanoseconds_for 1)))
wine "$TESSALY_BIN/RenderBench.exe" "$(awk "BEGIN { print $extra / $pages / 1e6 }")"
