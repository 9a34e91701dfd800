#!/usr/bin/env bash
# Installs the Debian 12 packages Marvoke needs to build, run and test, skipping those already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev fonts-liberation2
  libfluidsynth-dev libasound2-dev libpulse-dev timgm6mb-soundfont libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip imagemagick x11-utils openbox
  dbus-daemon at-spi2-core libglib2.0-bin pulseaudio pulseaudio-utils
  desktop-file-utils appstream python3 file
  scdoc lintian weston qt6-wayland
  libenet-dev libstrophe-dev libnice-dev libsodium-dev iproute2
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n gettext
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(clang libclang-rt-14-dev)
  # The Internet play tests run their own XMPP and TURN servers in network namespaces.
  packages+=(prosody coturn nftables iproute2 conntrack)
  # A home router offering UPnP port mapping in the rig (the package has no service of its own).
  packages+=(miniupnpd-nftables)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
# Installing prosody and coturn must not start their system services: the tests start their own. Debian's
# policy-rc.d refuses every start while it is in place (exit 101), and goes again afterwards.
policy=/usr/sbin/policy-rc.d
own_policy=0
if [[ ! -e $policy ]]; then
  printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$policy" >/dev/null
  "${as_root[@]}" chmod 755 "$policy"
  own_policy=1
  trap '[[ $own_policy -eq 1 ]] && "${as_root[@]}" rm -f "$policy"' EXIT
fi
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
