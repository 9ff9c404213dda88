#!/usr/bin/env bash
# Rebuilds the sprite atlases under assets/ from tools/art/sprites.json.
# Installs the tools it needs with apt-get when they are missing; fetches the icon set with npm into a cache
# outside the repository (PARTYGAMES_ART_CACHE, default ~/.cache/partygames-art).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

need=()
command -v npm >/dev/null || need+=(npm)
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
/usr/bin/python3 -c 'import PIL' 2>/dev/null || need+=(python3-pil)
[ -f /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf ] || need+=(fonts-comfortaa)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || need+=(fonts-dejavu-core)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

export PARTYGAMES_ART_CACHE="${PARTYGAMES_ART_CACHE:-$HOME/.cache/partygames-art}"
exec /usr/bin/python3 "$here/build.py" --table "$here/sprites.json" --assets "$repo/assets" "$@"
