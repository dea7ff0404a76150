#!/usr/bin/env bash
# Builds the .deb from the build folder's programs (cpack, no second build), checks its fields and that
# every file is where it belongs (dpkg -c), unpacks it into a throwaway root (dpkg -x) and runs the
# programs from there on a small calendar; installs with another prefix into a staging root; validates the
# desktop entry and the AppStream metainfo; runs lintian.
#   check-package.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
pass() { echo "PASS: $*"; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; exit 1; }
debs=("$work"/out/orvana_*_amd64.deb)
[ -f "${debs[0]}" ] || { fail "no orvana_<version>_amd64.deb in $(ls "$work/out")"; exit 1; }
deb=${debs[0]}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(basename "$deb")" = "orvana_${version}_amd64.deb" ] && pass "named $(basename "$deb")" ||
    fail "named $(basename "$deb"), expected orvana_${version}_amd64.deb"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvana ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libical3 libqt6svg6; do
    field Depends | grep -q -E "(^|, )$dep( |,|$)" || fail "Depends lacks $dep: $(field Depends)"
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "the Description has no long text"
maintainer_scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm')
[ -z "$maintainer_scripts" ] || fail "maintainer scripts: $maintainer_scripts"
pass "control fields"

# Every file, with its owner and mode: programs 0755, everything else 0644, all owned by root.
dpkg -c "$deb" >"$work/contents"
help_pages=$(cd "$source/src/res/help" && ls -- *.html | sed 's|^|/usr/share/orvana/help/|')
icons=$(for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    echo "/usr/share/icons/hicolor/$size/apps/orvana.png"
    echo "/usr/share/icons/hicolor/$size/mimetypes/application-x-orvana.png"
done)
expected=$(sort <<EOF_LIST
/usr/bin/orvana 755
/usr/bin/orvana-cli 755
/usr/libexec/orvana/orvana-cli-print 755
/usr/share/applications/orvana.desktop 644
/usr/share/mime/packages/orvana-mime.xml 644
/usr/share/metainfo/org.example.quenbyworks.orvana.metainfo.xml 644
/usr/share/icons/hicolor/scalable/apps/orvana.svg 644
/usr/share/icons/hicolor/scalable/mimetypes/application-x-orvana.svg 644
$(echo "$icons" | sed 's/$/ 644/')
/usr/share/man/man1/orvana.1.gz 644
/usr/share/man/man1/orvana-cli.1.gz 644
/usr/share/bash-completion/completions/orvana-cli 644
/usr/share/zsh/vendor-completions/_orvana-cli 644
/usr/share/fish/vendor_completions.d/orvana-cli.fish 644
/usr/share/doc/orvana/copyright 644
/usr/share/doc/orvana/changelog.gz 644
$(echo "$help_pages" | sed 's/$/ 644/')
EOF_LIST
)
mode_of() { # rwxr-xr-x -> 755
    local p=$1 m=0 out='' i
    for i in 0 3 6; do
        m=0
        [ "${p:i:1}" = r ] && m=$((m + 4))
        [ "${p:i + 1:1}" = w ] && m=$((m + 2))
        [ "${p:i + 2:1}" = x ] && m=$((m + 1))
        out+=$m
    done
    echo "$out"
}
actual=$(while read -r perms owner _ _ _ path _; do
    [ "${perms:0:1}" = - ] || continue
    [ "$owner" = root/root ] || fail "${path#.} is owned by $owner"
    echo "${path#.} $(mode_of "${perms:1}")"
done <"$work/contents" | sort)
if [ "$actual" = "$expected" ]; then
    pass "$(echo "$actual" | wc -l) files, each where it belongs"
else
    fail "the files differ from the expected list (- expected, + in the package):"
    diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | sed -e 's/^</  -/' -e 's/^>/  +/'
fi
grep -v '^d' "$work/contents" | grep -v -E '^-' | sed 's/^/  not a plain file: /' | grep . && failed=1

# Installed into a throwaway root and run from there.
root=$work/root
dpkg -x "$deb" "$root"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
got=$("$root/usr/bin/orvana-cli" --version)
[ "$got" = "orvana-cli $version" ] && pass "orvana-cli --version" || fail "orvana-cli --version printed '$got'"
got=$("$root/usr/bin/orvana" --version)
[ "$got" = "orvana $version" ] && pass "orvana --version" || fail "orvana --version printed '$got'"
if LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=Europe/London "$root/usr/bin/orvana-cli" agenda \
    "$source/tests/cli/data/golden.orv" --from 1998-12-25 --to 2000-01-10 >"$work/agenda.txt" &&
    cmp -s "$work/agenda.txt" "$source/tests/cli/data/golden-agenda-en_US.txt"; then
    pass "orvana-cli agenda on a small calendar"
else
    fail "orvana-cli agenda differs from tests/cli/data/golden-agenda-en_US.txt:"
    diff "$source/tests/cli/data/golden-agenda-en_US.txt" "$work/agenda.txt" | head -20
fi
# print runs orvana-cli-print from libexec/orvana/.
if "$root/usr/bin/orvana-cli" print "$source/tests/cli/data/golden.orv" --from 1999-01-01 --to 1999-01-31 \
    --format month --pdf "$work/month.pdf" && [ "$(head -c 5 "$work/month.pdf")" = "%PDF-" ]; then
    pass "orvana-cli print finds orvana-cli-print in libexec/orvana"
else
    fail "orvana-cli print from the package wrote no PDF"
fi

# cmake --install with another prefix into a staging root: the same tree, and print finds its helper.
if DESTDIR=$work/dest cmake --install "$build" --prefix /opt/orvana >"$work/install.log" 2>&1 &&
    [ -x "$work/dest/opt/orvana/libexec/orvana/orvana-cli-print" ] &&
    "$work/dest/opt/orvana/bin/orvana-cli" print "$source/tests/cli/data/golden.orv" --from 1999-01-01 \
        --to 1999-01-31 --format daily --pdf "$work/daily.pdf" && [ "$(head -c 5 "$work/daily.pdf")" = "%PDF-" ]; then
    pass "DESTDIR and --prefix /opt/orvana"
else
    cat "$work/install.log"
    fail "cmake --install with DESTDIR and --prefix /opt/orvana"
fi

# The desktop entry and the metainfo as the desktop and software centres read them.
desktop-file-validate "$root/usr/share/applications/orvana.desktop" && pass "desktop-file-validate" ||
    fail "desktop-file-validate"
appstreamcli validate --strict --no-net --explain \
    "$root/usr/share/metainfo/org.example.quenbyworks.orvana.metainfo.xml" >"$work/appstream.log" 2>&1 &&
    pass "appstreamcli validate --strict" || { cat "$work/appstream.log"; fail "appstreamcli validate --strict"; }

# Both in each language the program is translated to: the entry's keys, and every text of the metainfo.
desktop=$root/usr/share/applications/orvana.desktop
metainfo=$root/usr/share/metainfo/org.example.quenbyworks.orvana.metainfo.xml
for lang in de es fr ru; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    for tag in summary p li caption keyword; do
        english=$(grep -c "<$tag>" "$metainfo")
        translated=$(grep -c "<$tag xml:lang=\"$lang\">" "$metainfo")
        [ "$translated" -ge 1 ] && { [ "$tag" = keyword ] || [ "$translated" = "$english" ]; } ||
            fail "the metainfo has $translated <$tag> in $lang for $english in English"
    done
done
pass "desktop entry and metainfo in de, es, fr, ru"

# lintian: no error and no warning (its notes, I:, are left to the report of scripts/dev.sh package).
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
if grep -q -E '^[EW]: ' "$work/lintian.log"; then
    grep -E '^[EW]: ' "$work/lintian.log"
    fail "lintian"
else
    pass "lintian shows no error and no warning"
fi
exit $failed
