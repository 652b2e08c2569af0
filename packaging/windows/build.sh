# The Windows side of the release, sourced by ./dev (which runs from the top of the clone):
# Qt for Windows and SQLite for Windows, each cross-built once per machine from Debian's own
# source into a cache outside the clone, and the signed setup program of build-windows.
# Needs ./dev's jobs().

# Qt for Windows, cross-built once per machine from Debian's own qt6-base source into a cache
# outside the clone, named after the source version. apt runs with a private source list and
# private state under the cache; the system's apt configuration is left as it is.
QT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quorvan
qt_apt() {  # apt-get or apt-cache with the private configuration
  local tool=$1 apt=$QT_CACHE/apt; shift
  "$tool" -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State="$apt/state" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root "$@"
}
source_version() {  # the newest version of Debian's source package NAME
  local apt=$QT_CACHE/apt
  mkdir -p "$apt/state/lists/partial" "$apt/cache/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt/sources.list"
  [ -n "$(ls "$apt/state/lists" | grep -v partial)" ] || qt_apt apt-get update -qq >&2
  qt_apt apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}
qt_source_version() { source_version qt6-base; }
qt_windows_dir() {  # the cached Windows Qt of the current source version (it may not exist yet)
  echo "$QT_CACHE/qt6-base-$(qt_source_version | sed 's/^[0-9]*://; s/[+~-].*//')-mingw-w64"
}

# SQLite for Windows (the store of the sounds' tags), the version of Debian's own sqlite3,
# built once per machine into the cache beside the Windows Qt from Debian's source package
# (fetched as qt6-base is): its amalgamation made by its own build here (which needs tclsh),
# then compiled with MinGW-w64 into a static library. Says where it is.
windows_sqlite() {
  local version upstream prefix src build
  version=$(source_version sqlite3)
  upstream=${version#*:}
  upstream=${upstream%-*}
  prefix=$QT_CACHE/sqlite3-$upstream-mingw-w64
  if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
    src=$QT_CACHE/src/sqlite3-$upstream
    build=$QT_CACHE/build-sqlite3-$upstream-mingw-w64
    mkdir -p "$QT_CACHE/src"
    [ -d "$src" ] || (cd "$QT_CACHE/src" && qt_apt apt-get source -qq sqlite3="$version" >&2)
    rm -rf "$build" "$prefix"
    mkdir -p "$build" "$prefix/include" "$prefix/lib" "$prefix/licenses/SQLite"
    (cd "$build" && "$src"/configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null) >&2
    x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_THREADSAFE=1 -c "$build/sqlite3.c" -o "$build/sqlite3.o"
    x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
    cp "$src/LICENSE.md" "$prefix/licenses/SQLite/"
    rm -rf "$build"
  fi
  echo "$prefix"
}

# The licences of Qt and of the libraries built into it, from its source, into PREFIX/licenses:
# they go beside the programs that ship Qt's DLLs. Those not built for Windows are left out.
qt_licences() {
  local prefix=$1 version src dir name
  version=$(qt_source_version)
  src=$QT_CACHE/src/qt6-base-${version#*:}
  src=${src%-*}
  mkdir -p "$prefix/licenses.new/Qt"
  cp "$src"/LICENSES/LGPL-3.0-only.txt "$src"/LICENSES/GPL-3.0-only.txt "$prefix/licenses.new/Qt/"
  for dir in "$src"/src/3rdparty/*/; do
    name=$(basename "$dir")
    case $name in android|dbus-ifaces|forkfd|gradle|libpsl|VulkanMemoryAllocator|wasm|xcb) continue ;; esac
    [ -f "$dir/qt_attribution.json" ] || continue
    mkdir -p "$prefix/licenses.new/$name"
    find "$dir" -maxdepth 1 -type f \( -iname 'licen[cs]e*' -o -iname 'copying*' -o -iname '*-license.txt' \
      -o -name qt_attribution.json \) -exec cp {} "$prefix/licenses.new/$name/" \;
  done
  [ -f "$src/src/3rdparty/freetype/docs/FTL.TXT" ] && cp "$src/src/3rdparty/freetype/docs/FTL.TXT" "$prefix/licenses.new/freetype/"
  mv "$prefix/licenses.new" "$prefix/licenses"
}

# Builds the cached Windows Qt unless it is there already, then says where it is. The build
# takes a few CPU hours; QT_JOBS sets its jobs (default: every core).
windows_qt() {
  local prefix version src build start seconds
  prefix=$(qt_windows_dir)
  if [ ! -f "$prefix/quorvan-build-seconds" ]; then
    version=$(qt_source_version)
    src=$QT_CACHE/src/qt6-base-${version#*:}
    src=${src%-*}
    build=$QT_CACHE/build-${prefix##*/}
    start=$SECONDS
    mkdir -p "$QT_CACHE/src"
    [ -d "$src" ] || (cd "$QT_CACHE/src" && qt_apt apt-get source -qq qt6-base="$version")
    rm -rf "$build" "$prefix"
    mkdir -p "$build"
    # Core, Gui, Widgets, Test, the windows, offscreen and minimal platforms and the Vista style,
    # with Qt's own third-party libraries (FreeType too: the offscreen platform needs it).
    # Debian's tarball lacks the wintab headers that tablet events need.
    (cd "$build" && "$src"/configure -prefix "$prefix" -release -shared -opensource -confirm-license \
      -xplatform win32-g++ -qt-host-path /usr -nomake tests -nomake examples \
      -no-dbus -no-opengl -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-concurrent \
      -no-feature-printsupport -no-feature-xml -no-feature-tabletevent -no-fontconfig -no-icu -no-glib \
      -no-zstd -qt-freetype -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion -- \
      -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
      -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
      -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32 \
      -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
      -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$build" --parallel "${QT_JOBS:-$(jobs)}"
    cmake --install "$build" >/dev/null
    rm -rf "$build"
    echo $((SECONDS - start)) >"$prefix/quorvan-build-seconds"
  fi
  [ -d "$prefix/licenses" ] || qt_licences "$prefix"
  echo "dev: Qt for Windows is in $prefix (its build took $(cat "$prefix/quorvan-build-seconds") s)"
}

# The NSIS commands that install exactly the files under STAGE and remove them again, into
# LISTS/files.nsh and LISTS/unfiles.nsh (folders removed deepest first, and only when empty).
nsis_lists() {
  local stage=$1 lists=$2 dir file rel
  mkdir -p "$lists"
  : >"$lists/files.nsh"
  : >"$lists/unfiles.nsh"
  while IFS= read -r dir; do
    rel=${dir#"$stage"}
    rel=${rel//\//\\}
    echo "SetOutPath \"\$INSTDIR$rel\"" >>"$lists/files.nsh"
    while IFS= read -r file; do
      echo "File \"$file\"" >>"$lists/files.nsh"
      echo "Delete \"\$INSTDIR$rel\\${file##*/}\"" >>"$lists/unfiles.nsh"
    done < <(find "$dir" -maxdepth 1 -type f | sort)
  done < <(find "$stage" -type d | sort)
  while IFS= read -r dir; do
    rel=${dir#"$stage"}
    echo "RMDir \"\$INSTDIR${rel//\//\\}\"" >>"$lists/unfiles.nsh"
  done < <(find "$stage" -mindepth 1 -type d | sort -r)
}

# Signs the Windows program or setup FILE in place (Authenticode, SHA-256) with the PKCS#12
# certificate that QUORVAN_SIGN_CERT names; its password is read from the file that
# QUORVAN_SIGN_PASSWORD_FILE names, and QUORVAN_SIGN_TIMESTAMP names a time-stamp server.
sign_windows() {
  local file=$1 options=(-pkcs12 "$QUORVAN_SIGN_CERT" -h sha256 -n Quorvan)
  [ -z "${QUORVAN_SIGN_PASSWORD_FILE:-}" ] || options+=(-readpass "$QUORVAN_SIGN_PASSWORD_FILE")
  [ -z "${QUORVAN_SIGN_TIMESTAMP:-}" ] || options+=(-ts "$QUORVAN_SIGN_TIMESTAMP")
  osslsigncode sign "${options[@]}" -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
}

# makensis on STAGE for VERSION into SETUP.
make_setup() {
  local stage=$1 version=$2 setup=$3 lists=$1-nsis
  nsis_lists "$stage" "$lists"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DLISTS="$lists" \
    -DICON="$PWD/build-windows/ui/icons/quorvan.ico" -DOUTFILE="$PWD/$setup" packaging/windows/quorvan.nsi
}

# The previous release, 0.1.0: the program as its first package had it (commit 056b3ed, the
# last of that version). Its setup program, for the check of an upgrade, is made once per
# machine from that commit's own sources, build and setup script (its programs only, not
# its tests) with the cached Windows Qt, and kept in the cache; prints its path.
PREVIOUS_VERSION=0.1.0
PREVIOUS_COMMIT=056b3ed57d4f19bfbfb800c7e4a84ee5513cafef
previous_setup() {
  local dir=$QT_CACHE/quorvan-$PREVIOUS_VERSION-${PREVIOUS_COMMIT:0:7} setup src
  setup=$dir/quorvan-$PREVIOUS_VERSION-setup.exe
  src=$dir/src
  if [ ! -f "$setup" ]; then
    rm -rf "$src" && mkdir -p "$src"
    git archive "$PREVIOUS_COMMIT" | tar -x -C "$src"
    (cd "$src" &&
      cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
        -DQUORVAN_GUI=ON -DQUORVAN_WINDOWS_QT="$(qt_windows_dir)" -DQUORVAN_GTEST_SOURCE=/usr/src/googletest \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >build.log 2>&1 &&
      cmake --build build -j "$(jobs)" --target quorvan quorvan-cli >>build.log 2>&1 &&
      cmake --install build --prefix "$src/stage" --strip >>build.log 2>&1 &&
      source <(sed -n '/^nsis_lists() {/,/^}/p' dev) && nsis_lists "$src/stage" "$src/nsis" &&
      makensis -V2 -DVERSION="$PREVIOUS_VERSION" -DSTAGE="$src/stage" -DLISTS="$src/nsis" \
        -DICON="$src/build/ui/icons/quorvan.ico" -DOUTFILE="$setup" packaging/windows/quorvan.nsi >>build.log 2>&1) ||
      { tail -20 "$src/build.log" >&2; echo "dev: the $PREVIOUS_VERSION setup could not be made ($src/build.log)" >&2; return 1; }
    rm -rf "$src"
  fi
  echo "$setup"
}

# The setup program build-windows/quorvan-VERSION-setup.exe of the installation that
# `cmake --install` makes of build-windows, signed when QUORVAN_SIGN_CERT names a
# certificate (docs/windows.md), then its check under Wine, with the upgrade from the
# previous release's setup program.
package_windows() {
  local version stage=$PWD/build-windows/stage setup file previous
  version=$(sed -n 's/^project(Quorvan VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
  setup=build-windows/quorvan-$version-setup.exe
  previous=$(previous_setup) || return 1
  rm -rf "$stage"
  cmake --install build-windows --prefix "$stage" --strip >/dev/null
  if [ -n "${QUORVAN_SIGN_CERT:-}" ]; then
    for file in "$stage"/quorvan.exe "$stage"/quorvan-cli.exe; do sign_windows "$file"; done
  fi
  make_setup "$stage" "$version" "$setup"
  if [ -n "${QUORVAN_SIGN_CERT:-}" ]; then
    sign_windows "$setup"
    echo "dev: signed quorvan.exe, quorvan-cli.exe and the setup with $QUORVAN_SIGN_CERT"
  else
    echo "dev: not signed (no certificate: QUORVAN_SIGN_CERT names none; docs/windows.md says how)"
  fi
  echo "dev: $setup ($(du -h "$setup" | cut -f1))"
  packaging/windows/check-setup "$setup" "$version" "$stage" "$previous" "$PREVIOUS_VERSION"
}
