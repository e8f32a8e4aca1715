#!/usr/bin/env bash
# cmake --install into a temporary prefix gives a copy that runs from there: it finds its resources from
# its own place and draws the same title as the build. The desktop entry and the AppStream metadata
# validate (where desktop-file-validate and appstreamcli are installed).
# install_copy.sh <build folder> <the build's candy-forest>
set -euo pipefail
build=$1 built=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" > "$scratch/install.txt" || { cat "$scratch/install.txt"; exit 1; }

app=org.orlun.candyforest
for file in bin/candy-forest share/candy-forest/res share/candy-forest/candy-forest.png \
            share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
            share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/256x256/apps/$app.png \
            share/icons/hicolor/scalable/apps/$app.svg; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$prefix/share/applications/$app.desktop"
else
    echo "desktop-file-validate is not installed: the desktop entry is not checked"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
else
    echo "appstreamcli is not installed: the metadata is not checked"
fi

# The copy moved elsewhere still runs: nothing points back into the build or the first prefix.
mv "$prefix" "$scratch/moved"
printf 'wait 6\nexpect scene "TITLE"\nshot title.png\n' > "$scratch/title.scn"
for exe in "$scratch/moved/bin/candy-forest" "$built"; do
    name=$( [ "$exe" = "$built" ] && echo built || echo installed )
    (cd "$scratch" && "$exe" --script title.scn --shots "$scratch/$name" > "$scratch/$name.txt" 2>&1) \
        || { cat "$scratch/$name.txt"; echo "the $name copy failed"; exit 1; }
done
if grep -q "holds no res/" "$scratch/installed.txt"; then
    echo "the installed copy did not find its resources"; exit 1
fi
cmp "$scratch/installed/title.png" "$scratch/built/title.png" || { echo "the installed copy draws another title"; exit 1; }
echo "installed, validated, and the installed copy draws the build's title"
