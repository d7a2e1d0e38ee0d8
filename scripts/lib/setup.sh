# Shared by the scripts: installs and prepares whatever is missing, and nothing twice.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DEPS=$ROOT/build/deps

BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake ninja-build python3 ccache googletest
    gcc libc6-dev make tcl dpkg-dev librsvg2-bin imagemagick icoutils
    wine wine64 fonts-wine fonts-liberation xvfb xauth openbox x11-utils)
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev g++)
TEST_PACKAGES=("${FUZZ_PACKAGES[@]}" clang-format xdotool ffmpeg python3-ttconv cups cups-client ghostscript
    poppler-utils unzip procps)

export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    # A foreign source that is out of reach must not stop us; a missing package still does, below.
    as_root apt-get update -qq || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Writes the machine's package sources, turned into sources of source packages, to a folder.
write_source_lists() {
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        sed -E -e '/^deb-src/d' -e 's/^deb([[:space:]])/deb-src\1/' -e 's/^Types:.*/Types: deb-src/' \
            "$list" >"$1/$(basename "$list")"
    done
}

# Makes SQLite's single source file from Debian's signed source package.
prepare_sqlite() {
    [ ! -f "$DEPS/sqlite/sqlite3.c" ] || return 0
    echo "Fetching SQLite's source package"
    local work=$DEPS/sqlite-work
    rm -rf "$work"
    mkdir -p "$work"/{sources,lists/partial,cache,make} "$DEPS/sqlite"
    write_source_lists "$work/sources"
    local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources"
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update >"$work/log" 2>&1 || true
    (cd "$work" && "${apt[@]}" source sqlite3 && top=$(echo "$work"/sqlite3-*/) &&
        make -C make -f "$top/Makefile.linux-gcc" TOP="$top" sqlite3.c) >>"$work/log" 2>&1 ||
        { cat "$work/log" >&2; return 1; }
    mv "$work/make/sqlite3.h" "$work/make/sqlite3.c" "$DEPS/sqlite/"
    rm -rf "$work"
}

# Makes the Wine prefix that every other prefix is copied from.
prepare_wine() (
    [ ! -d "$DEPS/wine" ] || return 0
    echo "Preparing Wine"
    export WINEPREFIX=$DEPS/wine-new
    unset DISPLAY
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    # Without these the caption buttons show as letters.
    ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    set_value() { wine reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >/dev/null 2>&1; }
    local replacements='HKCU\Software\Wine\Fonts\Replacements'
    set_value "$replacements" Arial 'Liberation Sans'
    set_value "$replacements" 'Times New Roman' 'Liberation Serif'
    set_value "$replacements" 'Courier New' 'Liberation Mono'
    # A crash must end the process, not wait in a dialog.
    set_value 'HKCU\Software\Wine\WineDbg' ShowCrashDialog 0 REG_DWORD
    wineserver -w
    mv "$WINEPREFIX" "$DEPS/wine"
)

# Copies the prepared prefix to a new folder. The bulk is never written to, so it is linked.
copy_prefix() {
    cp -al "$DEPS/wine/." "$1" 2>/dev/null || cp -a --remove-destination "$DEPS/wine/." "$1"
    (cd "$DEPS/wine" && cp -p --remove-destination --parents ./*.reg .update-timestamp drive_c/windows/*.ini "$1")
}

prepare_build() {
    install_packages "${BUILD_PACKAGES[@]}" "$@"
    prepare_sqlite
    prepare_wine
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    cd "$ROOT"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
