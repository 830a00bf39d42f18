# Shared by run.sh and test.sh: installs what is missing, then configures and builds.

packages=(
  g++ cmake ninja-build ccache mold clang-format pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-charts-dev qt6-svg-dev libgl-dev
  libxlsxwriter-dev libquazip1-qt6-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation poppler-utils
)

install_packages() {
  local package missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# build PRESET [cmake --build options]
build() {
  install_packages
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$@"
}
