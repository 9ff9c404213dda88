#!/usr/bin/env bash
# Rebuilds the sound files under assets/Sounds from tools/sound/sounds.json (sox effects, MIDI music rendered
# with fluidsynth and the General MIDI sound font, Ogg Vorbis). Installs missing tools with apt-get.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

need=()
command -v sox >/dev/null || need+=(sox)
command -v fluidsynth >/dev/null || need+=(fluidsynth)
[ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || need+=(fluid-soundfont-gm)
command -v oggenc >/dev/null || need+=(vorbis-tools)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

exec /usr/bin/python3 "$here/build.py" --table "$here/sounds.json" --assets "$repo/assets" "$@"
