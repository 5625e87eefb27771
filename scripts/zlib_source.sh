#!/usr/bin/env bash
# Fetches zlib's source, as Debian ships it, into DIR (default .cache/zlib beside this folder) for
# the web page's build: Debian's emscripten has no zlib for WebAssembly. The source package comes
# from the Debian archive this machine's apt already uses (its deb lines read as deb-src), through
# apt-get, which checks every file against the archive's signed index; nothing else is fetched.
#
#   scripts/zlib_source.sh [DIR]           fetch it unless DIR already holds it
#   scripts/zlib_source.sh --check [DIR]   fetch nothing: exit 1 if DIR does not hold it
set -euo pipefail
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
case ${1:-} in
  -h | --help)
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  -*)
    echo "zlib_source.sh: unknown option '$1': use --check, or give the folder" >&2
    exit 2
    ;;
esac
dir=${1:-$(cd "$(dirname "$0")/.." && pwd)/.cache/zlib}
[ -f "$dir/deflate.c" ] && [ -f "$dir/zlib.h" ] && exit 0
$check && exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/parts" "$work/lists/partial" "$work/download"
# The Debian stanzas and lines of this machine's sources, as sources of source packages.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk -v RS= -v ORS='\n\n' '/debian-archive-keyring|URIs:[^\n]*debian/ {
    sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
done >"$work/parts/debian.sources"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$f"
done >"$work/parts/debian.list"
apt=(apt-get -qq -o "Dir::Etc::SourceList=$work/parts/debian.list"
  -o "Dir::Etc::SourceParts=$work/parts" -o "Dir::State::Lists=$work/lists"
  -o "Debug::NoLocking=1")
"${apt[@]}" update >/dev/null 2>&1 || true

# The newest version that can be fetched: a security update's source may not be on the mirror.
versions=$(apt-cache -o "Dir::Etc::SourceList=$work/parts/debian.list" \
  -o "Dir::Etc::SourceParts=$work/parts" -o "Dir::State::Lists=$work/lists" \
  showsrc zlib 2>/dev/null | sed -n 's/^Version: //p')
if [ -z "$versions" ]; then
  echo "zlib_source.sh: no Debian source package of zlib is listed by this machine's apt" \
    "sources: add a Debian archive to /etc/apt/sources.list.d, or unpack zlib's source into $dir" >&2
  exit 1
fi
fetched=false
for version in $versions; do
  if (cd "$work/download" && "${apt[@]}" source --download-only "zlib=$version" >/dev/null 2>&1); then
    fetched=true
    break
  fi
  rm -f "$work/download"/*
done
tarball=$(ls "$work/download"/zlib_*.orig.tar.* 2>/dev/null | head -n 1)
if ! $fetched || [ -z "$tarball" ]; then
  echo "zlib_source.sh: could not fetch zlib's source package (versions tried: $(echo $versions))" \
    "from the Debian archive: check the network, or unpack zlib's source into $dir" >&2
  exit 1
fi
mkdir -p "$work/unpacked"
tar -xf "$tarball" -C "$work/unpacked" --strip-components=1
rm -rf "$dir.new"
mkdir -p "$(dirname "$dir")"
mv "$work/unpacked" "$dir.new"
rm -rf "$dir"
mv "$dir.new" "$dir"
echo "zlib $version source in $dir"
