# What the scripts share. Sourcing it moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PURPOSE...: installs whatever is missing of the packages listed for these purposes.
install_packages() {
  local wanted missing=() package
  wanted=$(awk -v purposes=" $* " 'index(purposes, " " $1 " ") && NF > 1 { $1 = ""; print }' scripts/packages.txt)

  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If the build fails, install your system's equivalents of:" $wanted >&2
    return
  fi

  for package in $wanted; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds in build/PRESET. In CI, warnings are errors.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING -DKENVARO_WERROR="${CI:-false}" >/dev/null
  cmake --build "build/$preset" --target "${@:-all}"
}
