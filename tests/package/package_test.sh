#!/usr/bin/env bash
# Checks what a user of the game gets: the desktop entry and the AppStream metadata pass their
# validators and agree with each other, `cmake --install` lays out exactly the expected files,
# and the Debian package carries the same files with the right control fields and run-time
# dependencies.
#
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION CMAKE CPACK
# Exits 77 (reported as skipped) only when a tool it needs is not installed.
set -uo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 SOURCE_DIR BUILD_DIR VERSION CMAKE CPACK" >&2
  exit 2
fi
source_dir=$1
build_dir=$2
version=$3
cmake=$4
cpack=$5

missing=()
for tool in desktop-file-validate appstreamcli dpkg dpkg-deb dpkg-shlibdeps file gzip; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "SKIP: not installed: ${missing[*]} (Debian: desktop-file-utils appstream dpkg-dev file)"
  exit 77
fi

app_id=io.github.brenvik.Brenvik
desktop_file=$source_dir/packaging/$app_id.desktop
metainfo_file=$source_dir/packaging/$app_id.metainfo.xml
icon_sizes=(16 32 64 128)

# Every file the game installs, relative to the prefix /usr; nothing more may appear.
expected_files=(
  bin/brenvik
  "share/applications/$app_id.desktop"
  share/man/man6/brenvik.6.gz
  "share/metainfo/$app_id.metainfo.xml"
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/brenvik.png")
done
expected_list=$(printf '%s\n' "${expected_files[@]}" | LC_ALL=C sort)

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
if ! output=$(desktop-file-validate "$desktop_file" 2>&1); then
  fail "desktop-file-validate rejects $desktop_file:"$'\n'"$output"
elif [ -n "$output" ]; then
  fail "desktop-file-validate warns about $desktop_file:"$'\n'"$output"
fi
if ! output=$(appstreamcli validate --no-net "$metainfo_file" 2>&1); then
  fail "appstreamcli rejects $metainfo_file:"$'\n'"$output"
fi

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

# Compares a list of installed files with the expected one; $1 names the tree in messages.
check_file_list() {
  local actual=$2
  if [ "$actual" != "$expected_list" ]; then
    fail "$1 holds other files than expected:"$'\n'"$(diff <(echo "$expected_list") \
      <(echo "$actual") | grep '^[<>]')"
  fi
}

# Checks the files of an installed tree whose prefix is $2; $1 names the tree in messages.
check_installed_tree() {
  local name=$1 prefix=$2
  local bin=$prefix/bin/brenvik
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
    fail "$name: the installed desktop entry differs from packaging/"
  cmp -s "$metainfo_file" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "$name: the installed metainfo differs from packaging/"
  gzip -t "$prefix/share/man/man6/brenvik.6.gz" 2>/dev/null ||
    fail "$name: the manual page is not gzip data"
}

echo "== cmake --install"
root=$work/root
if ! output=$(DESTDIR=$root "$cmake" --install "$build_dir" --prefix /usr 2>&1); then
  fail "cmake --install failed:"$'\n'"$output"
else
  check_file_list "cmake --install" \
    "$(cd "$root/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)"
  check_installed_tree "cmake --install" "$root/usr"
fi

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
  for package in libqt6widgets6 libqt6core6 libc6; do
    [[ "${depended[$package]:-}" =~ ^[^\ ]+\ \(\>=\ [^\)]+\)$ ]] ||
      fail "Depends names no versioned $package: $depends"
  done
  [ -n "${depended[fonts-dejavu-core]:-}" ] || fail "Depends names no font: $depends"

  description=$(field Description)
  summary=$(echo "$description" | head -n 1)
  if [ -z "$summary" ] || [ ${#summary} -gt 80 ]; then
    fail "Description summary: '$summary'"
  fi
  [ "$(echo "$description" | wc -l)" -ge 3 ] || fail "Description has no extended text"

  # dpkg-deb -c lines: mode owner/group size date time ./path
  listing=$(dpkg-deb -c "$deb")
  check_file_list "the .deb" \
    "$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)"
  not_root=$(awk '$2 != "root/root"' <<<"$listing")
  [ -z "$not_root" ] || fail "the .deb has files not owned by root:"$'\n'"$not_root"
  grep -Eq '^-rwxr-xr-x .* \./usr/bin/brenvik$' <<<"$listing" ||
    fail "the .deb holds no executable /usr/bin/brenvik"
  odd_modes=$(awk '$1 ~ /^-/ && $6 != "./usr/bin/brenvik" && $1 != "-rw-r--r--"' <<<"$listing")
  [ -z "$odd_modes" ] || fail "the .deb has data files that are not mode 644:"$'\n'"$odd_modes"

  unpacked=$work/unpacked
  dpkg-deb -x "$deb" "$unpacked"
  check_installed_tree "the .deb" "$unpacked/usr"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all package checks passed"
