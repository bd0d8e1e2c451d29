#!/usr/bin/env bash
# Checks the menu entry and the AppStream metainfo with the desktop's own validators, and that the
# metainfo's latest release, the Debian package's upstream version and the manual page the build
# made name the program's version.
#   packaging/validate.sh VERSION FOLDER MANPAGE
set -euo pipefail
version=$1
folder=$2
manpage=$3
desktop=$folder/org.zalvetta.Zalvetta.desktop
metainfo=$folder/org.zalvetta.Zalvetta.metainfo.xml

out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; exit 1; }
# desktop-file-validate ends well on warnings and hints too: any line is a fault.
if [ -n "$out" ]; then echo "$out"; exit 1; fi
appstreamcli validate --no-net --explain "$metainfo"
latest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
if [ "$latest" != "$version" ]; then
  echo "the metainfo's latest release is $latest, the program's version $version" >&2
  exit 1
fi
# The package's version is the program's with a packaging revision: 0.1-1.
package=$(sed -n '1s/^zalvetta (\([^)]*\)).*/\1/p' "$folder/../debian/changelog")
if [ "${package%-*}" != "$version" ] || [ "$package" = "${package%-*}" ]; then
  echo "the Debian package's version is $package, the program's $version" >&2
  exit 1
fi
if ! head -n 1 "$manpage" | grep -qF "\"Zalvetta $version\""; then
  echo "the manual page names $(head -n 1 "$manpage"), the program's version is $version" >&2
  exit 1
fi
echo "desktop entry and metainfo valid; release $version, package $package, manual page $version"
