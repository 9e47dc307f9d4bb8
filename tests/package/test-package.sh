#!/usr/bin/env bash
# The Debian package on this machine: builds the program (Release, no tests)
# in a folder of its own, makes the package with CPack, checks it with
# lintian (any error or warning fails), installs it with apt, checks the
# installed program, its desktop entry and its AppStream metadata (any
# finding of appstreamcli's pedantic validation fails), then removes the
# package and checks nothing is left. Needs root or sudo.
#   tests/package/test-package.sh
# PENWHIRL_PACKAGE_BUILD overrides the build folder (default build-package).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PENWHIRL_PACKAGE_BUILD:-$root/build-package}
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
fail() { echo "test-package: FAIL: $*" >&2; exit 1; }
step() { echo "test-package: $*"; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPENWHIRL_TESTS=OFF -DPENWHIRL_BENCH=OFF -DPENWHIRL_SANITIZE=OFF > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; exit 2; }
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/penwhirl_*.deb
# The word banks' folders have names such as "Español": CPack's archive writer
# cannot read them in the C locale, so it runs in C.UTF-8, which every Debian has.
(cd "$build" && LC_ALL=C.UTF-8 cpack -G DEB > cpack.log 2>&1) || { cat "$build/cpack.log" >&2; fail "cpack"; }

version=$(sed -n 's/^project(Penwhirl VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
deb="$build/penwhirl_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") (found: $(ls "$build"/*.deb 2>/dev/null))"
depends=$(dpkg-deb -f "$deb" Depends)
step "Depends: $depends"
for dep in hunspell-en-gb fonts-liberation libqt6widgets6 libc6 espeak-ng-data libespeak-ng1 libpcaudio0; do
  grep -q "$dep" <<< "$depends" || fail "Depends lacks $dep"
done
grep -q openclipart-svg <<< "$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks openclipart-svg"

step "lintian"
# Errors and warnings fail; informational notes are shown.
lintian --info --display-info --fail-on error,warning "$deb" || fail "lintian found errors or warnings (above)"

# Whatever happens from here on, the machine is left without the package.
installed=0
cleanup() { if [ "$installed" = 1 ]; then run apt-get remove -y -qq penwhirl > /dev/null 2>&1 || true; fi; }
trap cleanup EXIT

step "installing $(basename "$deb")"
export DEBIAN_FRONTEND=noninteractive
run apt-get remove -y -qq penwhirl > /dev/null 2>&1 || true
(cd "$build" && run apt-get install -y -qq --no-install-recommends "./$(basename "$deb")")
installed=1
files=$(dpkg -L penwhirl)

metainfo=/usr/share/metainfo/com.barvosksoft.penwhirl.metainfo.xml
for f in /usr/bin/penwhirl /usr/lib/penwhirl/penwhirl /usr/lib/penwhirl/spelling/libpenwhirl-ssce.so \
         /usr/share/applications/penwhirl.desktop \
         /usr/share/icons/hicolor/scalable/apps/penwhirl.svg /usr/share/icons/hicolor/48x48/apps/penwhirl.png \
         "$metainfo" /usr/share/doc/penwhirl/copyright /usr/share/doc/penwhirl/README.md /usr/share/man/man1/penwhirl.1.gz \
         /usr/share/man/man1/penwhirl-spell.1.gz /usr/share/penwhirl/hunspell/cy_GB.dic \
         /usr/share/penwhirl/hunspell/cy_GB.aff "/usr/lib/penwhirl/Word Banks/Cymraeg/Geiriau Cyffredin.txt" \
         "/usr/lib/penwhirl/Word Banks/Español/Palabras frecuentes.txt" \
         "/usr/lib/penwhirl/Word Banks/Français/Mots courants.txt" \
         /usr/share/man/cy/man1/penwhirl.1.gz /usr/share/man/es/man1/penwhirl-spell.1.gz \
         /usr/share/man/fr/man1/penwhirl.1.gz; do
  [ -e "$f" ] || fail "$f not installed"
done

step "penwhirl --version and --help"
[ "$(penwhirl --version)" = "Penwhirl $version" ] || fail "penwhirl --version said: $(penwhirl --version)"
penwhirl --help | grep -q -- '--version' || fail "penwhirl --help"

step "the installed program has no test hooks"
# The variable that moves the settings files in a test build must not even be
# known to the program a school runs.
for f in /usr/lib/penwhirl/penwhirl /usr/lib/penwhirl/spelling/libpenwhirl-ssce.so /usr/bin/penwhirl-spell; do
  ! grep -q PENWHIRL_REGISTRY_DIR "$f" || fail "$f honours PENWHIRL_REGISTRY_DIR"
done

step "a child cannot point the installed program at settings of her own"
# As a normal account, with the variable a test build would honour pointing
# at a folder of her own: --set-password refuses before asking, and nothing
# lands in her folder.
child=$(mktemp -d)
chmod 755 "$child"
mkdir -p "$child/home/own"
run chown -R 65534:65534 "$child/home"
out=$(printf 'hedgehog\nhedgehog\n' | run env HOME="$child/home" PENWHIRL_REGISTRY_DIR="$child/home/own" \
      setpriv --reuid=65534 --regid=65534 --clear-groups penwhirl --set-password 2>&1) \
  && fail "a normal account set the password (said: $out)"
grep -q 'You may not change the teacher' <<< "$out" || fail "--set-password as a child said: $out"
grep -q '/etc/xdg/penwhirl/machine.ini' <<< "$out" || fail "--set-password did not name the machine's file: $out"
grep -q '/usr/share/doc/penwhirl/README.md' <<< "$out" || fail "--set-password did not say where the README is: $out"
[ -z "$(ls -A "$child/home/own")" ] || fail "the child's folder got: $(ls -A "$child/home/own")"
run rm -rf "$child"
hash=$(printf 'hedgehog\nHEDGEHOG\n' | penwhirl --password-hash 2>/dev/null) || fail "penwhirl --password-hash failed"
grep -qE '^pbkdf2-sha256\$[0-9]+\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+$' <<< "$hash" || fail "--password-hash printed: $hash"

step "the installed program starts headless and opens a file"
work=$(mktemp -d)
mkdir -m 700 "$work/run"
mkdir -p "$work/home/Documents"
printf '{\\rtf1\\ansi Once upon a time\\par}\n' > "$work/Story.rtf"
out=$(cd "$work" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" \
      QT_QPA_PLATFORM=offscreen PENWHIRL_QUIT_WHEN_IDLE=1 \
      timeout 120 penwhirl Story.rtf) || fail "penwhirl Story.rtf exited with $?"
grep -qx 'Story' <<< "$out" || fail "the document window did not open Story.rtf (windows: $out)"
# On a Welsh computer the windows speak Welsh: the new story is "Heb Enw:1", not "Untitled:1".
out=$(cd "$work" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" \
      QT_QPA_PLATFORM=offscreen PENWHIRL_QUIT_WHEN_IDLE=1 \
      LANG=cy_GB.UTF-8 LANGUAGE= LC_ALL= timeout 120 penwhirl) || fail "LANG=cy_GB.UTF-8 penwhirl exited with $?"
grep -qx 'Heb Enw:1' <<< "$out" || fail "the program did not speak Welsh (windows: $out)"
rm -rf "$work"

step "penwhirl-spell answers"
[ -x /usr/bin/penwhirl-spell ] || fail "penwhirl-spell is not installed"
[ "$(penwhirl-spell --version)" = "penwhirl-spell $version" ] || fail "penwhirl-spell --version said: $(penwhirl-spell --version)"
spell_home=$(mktemp -d)
answer=$(printf 'friend\nbecos\n' | HOME="$spell_home" XDG_DATA_HOME="$spell_home/data" \
    XDG_CONFIG_HOME="$spell_home/config" timeout 60 penwhirl-spell) || fail "penwhirl-spell exited with $?"
rm -rf "$spell_home"
grep -qP '^friend\tok$' <<< "$answer" || fail "penwhirl-spell did not take 'friend' (answer: $answer)"
grep -qP '^becos\t.*because' <<< "$answer" || fail "penwhirl-spell suggested nothing for 'becos' (answer: $answer)"
# In Welsh, with the dictionary the package made from aspell's word list.
spell_home=$(mktemp -d)
answer=$(printf "ysgol\nMae'r\nbachgn\n" | HOME="$spell_home" XDG_DATA_HOME="$spell_home/data" \
    PENWHIRL_REGISTRY_DIR="$spell_home/registry" timeout 60 penwhirl-spell --language cy) \
    || fail "penwhirl-spell --language cy exited with $?"
rm -rf "$spell_home"
grep -qP '^ysgol\tok$' <<< "$answer" || fail "penwhirl-spell --language cy did not take 'ysgol' (answer: $answer)"
grep -qP "^Mae'r\tok$" <<< "$answer" || fail "penwhirl-spell --language cy did not take \"Mae'r\" (answer: $answer)"
grep -qP '^bachgn\tbachgen\t' <<< "$answer" || fail "penwhirl-spell --language cy did not offer 'bachgen' first (answer: $answer)"

step "manual pages"
for page in man1/penwhirl man1/penwhirl-spell {cy,es,fr}/man1/penwhirl {cy,es,fr}/man1/penwhirl-spell; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/$page.1.gz" 2>&1 >/dev/null) \
    || fail "man $page failed"
  [ -z "$out" ] || fail "man $page warns: $out"
done

step "desktop entry and AppStream metadata"
desktop-file-validate /usr/share/applications/penwhirl.desktop
findings=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) \
  || fail "appstreamcli validate: $findings"
echo "$findings"
if grep -qE '^[EWIP]: ' <<< "$findings"; then
  fail "appstreamcli validate --pedantic reported findings (above)"
fi

step "removing"
run apt-get remove -y -qq penwhirl
installed=0
dpkg -s penwhirl 2>/dev/null | grep -q '^Status: install ok installed' && fail "still installed"
while IFS= read -r f; do
  if [ -f "$f" ] || [ -L "$f" ]; then
    fail "$f left behind"
  fi
done <<< "$files"
[ ! -e /usr/lib/penwhirl ] || fail "/usr/lib/penwhirl left behind"
step "passed"
