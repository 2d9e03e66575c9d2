# shellcheck shell=bash disable=SC2034
# Sourced by run.sh and test.sh: the Debian 12 packages that they need, and how to get them.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libx11-dev libgles-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libopenal-dev libsndfile1-dev csound
    libfreetype-dev fonts-jura librsvg2-dev libstb-dev
    libfmt-dev nlohmann-json3-dev libpugixml-dev libsimpleini-dev
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool)

is_debian_12() {
    # shellcheck source=/dev/null
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the given packages that are missing. On any other system it can only say what they are.
need_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. You need your system's equivalents of:"
        echo "$*" | fold --spaces --width=100 | sed 's/^/    /'
        echo "Going on to build with what is there."
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local install="apt-get install --no-install-recommends ${missing[*]}"
    local again=$install
    local this="./${0##*/}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: $install" >&2
            echo "Then run $this again." >&2
            return 1
        fi
        # Nothing is said to be under way before sudo has let us in. It asks for a password only where it wants one.
        echo "These packages are missing: ${missing[*]}"
        if ! sudo_lets_us_in "To install them, sudo asks for the password of %p: "; then
            case $sudo_refusal in
                password)
                    echo "The password was not right, so nothing was installed. Run $this again to try once more."
                    ;;
                user)
                    echo "You may not use sudo here, so nothing was installed. An administrator must run: sudo $install"
                    echo "Then run $this again."
                    ;;
                *)
                    echo "sudo was refused, so nothing was installed. Run $this again to try once more, or have an"
                    echo "administrator run: sudo $install"
                    ;;
            esac >&2
            return 1
        fi
        echo "Installing them with sudo."
        as_root=(sudo)
        again="sudo $install"
    fi
    if ! "${as_root[@]}" apt-get update --quiet ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --quiet --yes --no-install-recommends \
            "${missing[@]}"; then
        echo "The packages could not be installed. Once the cause above is mended, run: $again" >&2
        echo "Then run $this again." >&2
        return 1
    fi
}

# sudo_lets_us_in PROMPT: asks sudo to let us in. Where it will not, sets sudo_refusal to why: password, user or
# unknown.
# sudo's own words are shown as they come, and read in the one language that they are matched in.
sudo_lets_us_in() {
    local said status
    said=$(mktemp)
    # The password is asked for on the terminal itself, so only sudo's complaints go through tee.
    LC_ALL=C sudo --validate --prompt="$1" 2>&1 >/dev/null | tee "$said" >&2
    status=${PIPESTATUS[0]}
    if ((status == 0)); then
        rm -f "$said"
        return 0
    fi
    if grep --quiet 'incorrect password attempt' "$said"; then
        sudo_refusal=password
    elif grep --quiet --extended-regexp 'not in the sudoers file|may not run sudo|not allowed to' "$said"; then
        sudo_refusal=user
    else
        sudo_refusal=unknown
    fi
    rm -f "$said"
    return 1
}
