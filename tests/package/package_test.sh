#!/usr/bin/env bash
# Checks what a user of the game gets: the desktop entry and the AppStream metadata pass their
# validators and agree with each other, the licence reads the same in every place it is given,
# `cmake --install` lays out exactly the expected files, or none when one is missing, and the
# Debian package carries the same files (the program in /usr/games) with the right control
# fields and run-time dependencies, and lintian finds nothing in it that the package does not
# override with a reason.
#
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION CMAKE CPACK SHIPPED
# SHIPPED is yes for a build whose package is the one shipped, checked for its hardening and
# by lintian too, and no for one that is not (the sanitizer build).
# Exits 77 (reported as skipped) only when a tool it needs is not installed.
set -uo pipefail

if [ $# -ne 6 ] || { [ "$6" != yes ] && [ "$6" != no ]; }; then
  echo "usage: $0 SOURCE_DIR BUILD_DIR VERSION CMAKE CPACK yes|no" >&2
  exit 2
fi
source_dir=$1
build_dir=$2
version=$3
cmake=$4
cpack=$5
shipped=$6

missing=()
for tool in desktop-file-validate appstreamcli dpkg dpkg-deb dpkg-shlibdeps dpkg-parsechangelog \
  file gzip lintian readelf; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "SKIP: not installed: ${missing[*]}"
  echo "(Debian packages: desktop-file-utils appstream dpkg-dev file lintian)"
  exit 77
fi

app_id=io.github.brenvik.Brenvik
# The installed menu entry and AppStream file are packaging/'s English ones with every shipped
# language's translations added at build time; both pairs must pass their validators.
source_desktop_file=$source_dir/packaging/$app_id.desktop
source_metainfo_file=$source_dir/packaging/$app_id.metainfo.xml
desktop_file=$build_dir/packaging/$app_id.desktop
metainfo_file=$build_dir/packaging/$app_id.metainfo.xml
copyright_file=$source_dir/packaging/copyright
changelog_file=$source_dir/packaging/changelog
overrides_file=$source_dir/packaging/brenvik.lintian-overrides
icon_sizes=(16 32 64 128)

# Every file the game installs besides the program, relative to the prefix /usr; nothing more
# may appear. The program is bin/brenvik in an install and games/brenvik in the package.
expected_files=(
  "share/applications/$app_id.desktop"
  share/doc/brenvik/changelog.gz
  share/doc/brenvik/copyright
  share/man/man6/brenvik.6.gz
  "share/metainfo/$app_id.metainfo.xml"
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/brenvik.png")
done
# The game's buffer integration for Qt's Wayland platform, where the build has it.
plugin=lib/brenvik/wayland-graphics-integration-client/libbrenvik_shared_memory_buffers.so
if [ -f "$build_dir/$plugin" ]; then
  expected_files+=("$plugin")
fi
# Prints the expected list of files with the program at $1.
expected_list() {
  printf '%s\n' "$1" "${expected_files[@]}" | LC_ALL=C sort
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2"
}

# Prints the text of every <TAG> element of an XML file, one a line.
xml_texts() {
  grep -o "<$1[^>]*>[^<]*</$1>" "$2" | sed 's/<[^>]*>//g'
}

echo "== desktop entry and metadata"
for file in "$source_desktop_file" "$desktop_file"; do
  if ! output=$(desktop-file-validate "$file" 2>&1); then
    fail "desktop-file-validate rejects $file:"$'\n'"$output"
  elif [ -n "$output" ]; then
    fail "desktop-file-validate warns about $file:"$'\n'"$output"
  fi
done
for file in "$source_metainfo_file" "$metainfo_file"; do
  if ! output=$(appstreamcli validate --no-net "$file" 2>&1); then
    fail "appstreamcli rejects $file:"$'\n'"$output"
  fi
done
# Every shipped language reaches the menu and the software centre.
while read -r language; do
  case $language in '#'* | '') continue ;; esac
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop_file" || fail "the menu entry has no ${key}[$language]"
  done
  for element in summary p caption; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo_file" ||
      fail "the AppStream file has no <$element> in $language"
  done
done <"$source_dir/translations/LANGUAGES"

# The menu starts the program named on the Exec line with the icon named on the Icon line;
# a renamed binary or icon would leave a dead or blank menu entry.
exec_line=$(desktop_key Exec "$desktop_file")
[ "${exec_line%% *}" = brenvik ] || fail "Exec=$exec_line does not start the installed brenvik"
icon=$(desktop_key Icon "$desktop_file")
[ "$icon" = brenvik ] || fail "Icon=$icon is not the installed icon name brenvik"

# Software centres join the metadata to the menu entry by these names.
[ "$(xml_texts id "$metainfo_file")" = "$app_id" ] || fail "metainfo <id> is not $app_id"
launchable=$(xml_texts launchable "$metainfo_file")
[ "$launchable" = "$app_id.desktop" ] || fail "metainfo launchable '$launchable' names no entry"
[ "$(xml_texts binary "$metainfo_file")" = brenvik ] || fail "metainfo provides no binary brenvik"
newest_release=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo_file" | head -n 1 |
  sed 's/.*version="\([^"]*\)"/\1/')
[ "$newest_release" = "$version" ] ||
  fail "newest metainfo release is '$newest_release', the project is at $version"

# Each screenshot is a web address of a picture kept in docs/, so a renamed picture shows up here.
images=$(xml_texts image "$metainfo_file")
[ -n "$images" ] || fail "metainfo has no screenshot"
for image in $images; do
  case $image in
    https://*) ;;
    *) fail "screenshot $image is not an https address" ;;
  esac
  [ -f "$source_dir/docs/${image##*/}" ] || fail "screenshot $image is not a picture in docs/"
done

# Compares a list of installed files ($3) with the expected one with the program at $2; $1
# names the tree in messages.
check_file_list() {
  local expected actual=$3
  expected=$(expected_list "$2")
  if [ "$actual" != "$expected" ]; then
    fail "$1 holds other files than expected:"$'\n'"$(diff <(echo "$expected") \
      <(echo "$actual") | grep '^[<>]')"
  fi
}

# Checks the files of an installed tree whose prefix is $2 and program $3 (relative to the
# prefix); $1 names the tree in messages.
check_installed_tree() {
  local name=$1 prefix=$2
  local bin=$prefix/$3
  [ -x "$bin" ] || fail "$name: $bin is not executable"
  [[ "$(file -b "$bin")" == "ELF "*" executable"* ]] || fail "$name: $bin is not an ELF program"
  for size in "${icon_sizes[@]}"; do
    local png=$prefix/share/icons/hicolor/${size}x${size}/apps/brenvik.png
    local kind
    kind=$(file -b "$png")
    [[ "$kind" == "PNG image data, $size x $size,"* ]] ||
      fail "$name: the ${size}x${size} icon is $kind"
  done
  cmp -s "$desktop_file" "$prefix/share/applications/$app_id.desktop" ||
    fail "$name: the installed desktop entry differs from the translated one of the build"
  cmp -s "$metainfo_file" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "$name: the installed metainfo differs from the translated one of the build"
  gzip -t "$prefix/share/man/man6/brenvik.6.gz" 2>/dev/null ||
    fail "$name: the manual page is not gzip data"
  cmp -s "$copyright_file" "$prefix/share/doc/brenvik/copyright" ||
    fail "$name: the installed copyright file differs from packaging/"
  # gzip -n -9 of the same text gives the same bytes: no name or time in the header.
  cmp -s <(gzip -n -9 -c "$changelog_file") "$prefix/share/doc/brenvik/changelog.gz" ||
    fail "$name: changelog.gz is not packaging/changelog compressed by gzip -n -9"
}

echo "== licence"
# The root LICENSE is the MIT text; the copyright file carries the same holder and the same
# terms, and the metadata names the same licence.
licence_holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
[ "$(head -n 1 "$source_dir/LICENSE")" = "MIT License" ] || fail "LICENSE is not the MIT licence"
[ "$licence_holder" = "2026 The Brenvik developers" ] ||
  fail "LICENSE names the holder '$licence_holder'"
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$copyright_file" || fail "packaging/copyright is not in the copyright format 1.0"
[ "$(sed -n 's/^Copyright: //p' "$copyright_file")" = "$licence_holder" ] ||
  fail "packaging/copyright names another holder than LICENSE"
# The licence text of the copyright file, one space in, a lone "." for an empty line.
copyright_terms=$(sed -n '/^License: Expat$/,/^$/{/^ /p}' "$copyright_file" |
  sed 's/^ //; s/^\.$//')
licence_terms=$(sed -n '/^Permission/,$p' "$source_dir/LICENSE")
if [ -z "$licence_terms" ] || [ "$copyright_terms" != "$licence_terms" ]; then
  fail "the Expat text of packaging/copyright differs from LICENSE:"$'\n'"$(diff \
    <(echo "$licence_terms") <(echo "$copyright_terms"))"
fi
project_license=$(xml_texts project_license "$metainfo_file")
[ "$project_license" = MIT ] || fail "metainfo project_license is '$project_license', not MIT"

echo "== changelog"
changelog_version=$(dpkg-parsechangelog -l "$changelog_file" -S Version 2>&1)
[ "$changelog_version" = "$version" ] ||
  fail "newest changelog entry is '$changelog_version', the project is at $version"

echo "== cmake --install"
root=$work/root
if ! output=$(DESTDIR=$root "$cmake" --install "$build_dir" --prefix /usr 2>&1); then
  fail "cmake --install failed:"$'\n'"$output"
else
  check_file_list "cmake --install" bin/brenvik \
    "$(cd "$root/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)"
  check_installed_tree "cmake --install" "$root/usr" bin/brenvik
fi

echo "== cmake --install with a file missing"
# Whole or not at all: a build that lacks one file the install copies installs nothing.
missing_file=$build_dir/packaging/changelog.gz
mv "$missing_file" "$work/changelog.gz"
partial=$work/partial
if DESTDIR=$partial "$cmake" --install "$build_dir" --prefix /usr >"$work/partial.log" 2>&1; then
  fail "cmake --install succeeded without $missing_file"
fi
# CMake wraps the message's lines.
tr -s ' \n' '  ' <"$work/partial.log" | grep -qF "Nothing was installed" ||
  fail "cmake --install did not say why it stopped: $(cat "$work/partial.log")"
[ -z "$(find "$partial" -type f -print -quit 2>/dev/null)" ] ||
  fail "cmake --install left a half install: $(cd "$partial" && find . -type f)"
mv "$work/changelog.gz" "$missing_file"

echo "== cpack -G DEB"
arch=$(dpkg --print-architecture)
deb_dir=$work/deb
deb=$deb_dir/brenvik_${version}_${arch}.deb
# -B puts the staging tree and the package in the scratch directory, not in the build tree.
if ! output=$("$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$deb_dir" 2>&1); then
  fail "cpack failed:"$'\n'"$output"
elif [ ! -f "$deb" ]; then
  fail "cpack made no $(basename "$deb"); it made: $(cd "$deb_dir" && ls ./*.deb 2>/dev/null)"
else
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = brenvik ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
  [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  [[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer: '$(field Maintainer)' is not 'Name <address>'"

  # The package must pull in the Qt 6 run time that dpkg-shlibdeps finds in the binary, with
  # the least versions it needs, and a font so that the panel's text shows.
  depends=$(field Depends)
  echo "Depends: $depends"
  declare -A depended=()
  while read -r package; do
    depended[${package%% *}]=$package
  done < <(echo "$depends" | tr ',' '\n' | sed 's/^ *//')
  # The packages that hold the libraries here, by this release's names (Debian 13 renamed Qt's
  # for the 64-bit time transition: libqt6core6t64).
  owner() { dpkg-query -S "*/$1" 2>/dev/null | head -n 1 | cut -d: -f1; }
  for package in "$(owner libQt6Widgets.so.6)" "$(owner libQt6Core.so.6)" libc6; do
    [[ "${depended[$package]:-}" =~ ^[^\ ]+\ \(\>=\ [^\)]+\)$ ]] ||
      fail "Depends names no versioned ${package:-Qt package}: $depends"
  done
  [ -n "${depended[fonts-dejavu-core]:-}" ] || fail "Depends names no font: $depends"
  # A desktop that offers only Wayland needs Qt's Wayland platform to show the window at all.
  recommends=$(field Recommends)
  [[ ",$depends,$recommends," =~ ,\ ?qt6-wayland[\ ,] ]] ||
    fail "neither Depends nor Recommends names qt6-wayland: $depends / $recommends"

  description=$(field Description)
  summary=$(echo "$description" | head -n 1)
  if [ -z "$summary" ] || [ ${#summary} -gt 80 ]; then
    fail "Description summary: '$summary'"
  fi
  [ "$(echo "$description" | wc -l)" -ge 3 ] || fail "Description has no extended text"

  # dpkg-deb -c lines: mode owner/group size date time ./path
  listing=$(dpkg-deb -c "$deb")
  deb_program=games/brenvik
  if [ -f "$overrides_file" ]; then
    expected_files+=(share/lintian/overrides/brenvik)
  fi
  check_file_list "the .deb" "$deb_program" \
    "$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)"
  not_root=$(awk '$2 != "root/root"' <<<"$listing")
  [ -z "$not_root" ] || fail "the .deb has files not owned by root:"$'\n'"$not_root"
  grep -Eq "^-rwxr-xr-x .* \./usr/$deb_program\$" <<<"$listing" ||
    fail "the .deb holds no executable /usr/$deb_program"
  odd_modes=$(awk -v program="./usr/$deb_program" '$1 ~ /^-/ && $6 != program &&
    $1 != "-rw-r--r--"' <<<"$listing")
  [ -z "$odd_modes" ] || fail "the .deb has data files that are not mode 644:"$'\n'"$odd_modes"

  unpacked=$work/unpacked
  dpkg-deb -x "$deb" "$unpacked"
  check_installed_tree "the .deb" "$unpacked/usr" "$deb_program"

  if [ "$shipped" = no ]; then
    echo "== hardening and lintian: not checked, this build's package is not the shipped one"
  else
    echo "== hardening"
    # lintian checks PIE, RELRO, BIND_NOW and the checked libc calls of the packaged program; its
    # stack protection shows in the shipped binary, and every unit compiled into it names the
    # stack-clash and control-flow protection in its debug information (where GCC wrote some:
    # clang records no options there).
    grep -q ' __stack_chk_fail@' <<<"$(readelf --dyn-syms -W "$unpacked/usr/$deb_program")" ||
      fail "the packaged program calls no __stack_chk_fail: built without stack protection"
    needed_flags=(-fstack-protector-strong -fstack-clash-protection)
    case $arch in amd64 | i386) needed_flags+=(-fcf-protection) ;; esac
    producers=$(readelf --debug-dump=info "$build_dir/app/brenvik" 2>/dev/null |
      sed -n 's/.*DW_AT_producer *: *\(([^)]*): \)\{0,1\}//p' | grep '^GNU ')
    if [ -n "$producers" ]; then
      for flag in "${needed_flags[@]}"; do
        unhardened=$(grep -cv -- " $flag" <<<"$producers")
        [ "$unhardened" -eq 0 ] || fail "$unhardened unit(s) of the program built without $flag"
      done
    fi

    echo "== lintian"
    # Every override in the package has its reason on the comment line just above it.
    if [ -f "$overrides_file" ]; then
      cmp -s "$overrides_file" "$unpacked/usr/share/lintian/overrides/brenvik" ||
        fail "the package's lintian overrides differ from packaging/"
      unexplained=$(awk '!/^#/ && NF && previous !~ /^# ./ {print} {previous = $0}' \
        "$overrides_file")
      [ -z "$unexplained" ] ||
        fail "lintian overrides without a reason above them:"$'\n'"$unexplained"
    fi
    # lintian prints one line for each tag it finds, overridden ones left out; its remarks about
    # running as root go to standard error. It leaves a file of its own (mldbm-elf-*) in its
    # temporary folder, which is here the test's.
    lintian_output=$(TMPDIR=$work lintian --pedantic -I "$deb" 2>"$work/lintian.err")
    lintian_status=$?
    if [ -n "$lintian_output" ]; then
      fail "lintian tags the package:"$'\n'"$lintian_output"
    elif [ "$lintian_status" -ne 0 ]; then
      fail "lintian failed ($lintian_status):"$'\n'"$(cat "$work/lintian.err")"
    else
      echo "lintian --pedantic -I: no tags"
    fi
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all package checks passed"
