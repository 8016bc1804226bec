#!/usr/bin/env bash
# Installs, as root, the Debian packages that building and testing need,
# and only those that are missing.
set -euo pipefail
packages=(g++ cmake make ninja-build pkg-config ccache
          libwxgtk3.2-dev libwxgtk-media3.2-dev libwxgtk-webview3.2-dev
          gstreamer1.0-plugins-base
          libgtest-dev libgmock-dev xvfb xauth
          libxml2-utils zip unzip tar imagemagick python3 locales
          liblnk-utils fontconfig fonts-dejavu-core openbox xdotool x11-utils
          desktop-file-utils  # desktop-file-validate checks the desktop entries written
          xclip  # reads what a designer run that ended left on the clipboard
          g++-mingw-w64-x86-64 gcc-mingw-w64-x86-64 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64  # MinGW makefiles cross-built
          libjpeg62-turbo-dev  # the image helpers call libjpeg themselves
          libfontconfig-dev  # a batch run lists the installed font faces itself
          libexpat1-dev  # the XRC reader asks the XML parser about document types
          libcurl4-openssl-dev  # update downloads (http and https)
          linux-perf  # the profiler the figures of README's Performance come from
          gdb)  # the debugger the Debugger page runs
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "missing packages (run as root to install): ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
