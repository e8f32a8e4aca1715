#!/usr/bin/env bash
# A script run without --data-dir plays on a fresh temp folder and removes it: the per-user folder (under
# XDG_DATA_HOME) stays untouched and the temp folder is left as it was.
# script_keeps_save.sh <candy-forest> <folder holding res/>
set -euo pipefail
exe=$1 res=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/data" "$scratch/tmp"
printf 'set condition 2001 isComplate 1\nwait 1\nexpect scene "TITLE"\n' > "$scratch/save.scn"
HOME=$scratch/home XDG_DATA_HOME=$scratch/data TMPDIR=$scratch/tmp \
    "$exe" --script "$scratch/save.scn" --res-dir "$res" > "$scratch/out.txt" 2>&1 || {
    cat "$scratch/out.txt"; echo "the script failed"; exit 1; }
if [ -n "$(ls -A "$scratch/data")" ]; then
    echo "the script wrote into the per-user folder:"; find "$scratch/data"; exit 1
fi
if [ -n "$(ls -A "$scratch/tmp")" ]; then
    echo "the script left its temp folder behind:"; find "$scratch/tmp"; exit 1
fi
echo "the player's folder untouched, the temp folder removed"
