# Shared by run.sh and test.sh: installs what is missing, then configures and builds.

packages=(
  g++ cmake ninja-build ccache mold clang-format pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-charts-dev qt6-svg-dev libgl-dev
  libxlsxwriter-dev libquazip1-qt6-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation poppler-utils
)

# Whether another package installation is running, such as the updates of a machine that has just started.
package_manager_busy() {
  local comm name
  for comm in /proc/[0-9]*/comm; do
    read -r name 2>/dev/null <"$comm" || continue
    case $name in apt | apt-get | aptitude | dpkg | unattended-upgr | packagekitd) return 0 ;; esac
  done
  return 1
}

# apt-get, after waiting for the package manager's lock while another installation holds it (at most an hour).
apt_get() {
  local waited=0 status
  while :; do
    if package_manager_busy; then
      ((waited)) || echo "Waiting for another package installation to finish…"
    else
      status=0
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" || status=$?
      # 100 is also what apt-get gives when the lock was taken between the look and the call.
      ((status == 100)) && package_manager_busy || return "$status"
      echo "Waiting for another package installation to finish…"
    fi
    ((waited < 3600)) || { echo "The package manager stayed busy for an hour; try again later." >&2; return 100; }
    sleep 5
    waited=$((waited + 5))
  done
}

install_packages() {
  local package missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  apt_get update
  apt_get install -y "${missing[@]}"
}

# build PRESET [cmake --build options]
build() {
  install_packages
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$@"
}
