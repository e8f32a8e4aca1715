#!/usr/bin/env python3
"""Checks that an asset generator still runs and still makes the committed files.

    python3 tests/tools/GeneratorsTest.py COMMITTED_RES GENERATOR [ARG...]

Runs GENERATOR (a .py file runs under this Python; anything else runs as it is) with CF_RES_DIR pointing
at an empty scratch folder and that folder as its working directory, then holds every file it wrote
against COMMITTED_RES: each one must be there, byte for byte. A generator that writes nothing under
CF_RES_DIR fails too (it writes somewhere else, into the real res/ most likely). Exits 0 when all match.
Only the standard library is used.
"""
import filecmp
import os
import subprocess
import sys
import tempfile


def written_files(folder):
    """Every file below folder, as paths relative to it, sorted."""
    found = []
    for root, _, files in os.walk(folder):
        found.extend(os.path.relpath(os.path.join(root, name), folder) for name in files)
    return sorted(found)


def problems(committed, scratch):
    """One line per file that the committed resources lack or hold otherwise."""
    lines = []
    for relative in written_files(scratch):
        kept = os.path.join(committed, relative)
        if not os.path.isfile(kept):
            lines.append("res/%s: written but not committed" % relative)
        elif not filecmp.cmp(os.path.join(scratch, relative), kept, shallow=False):
            lines.append("res/%s: differs from the committed file" % relative)
    return lines


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    committed, generator = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    command = ([sys.executable] if generator.endswith(".py") else []) + [generator] + argv[3:]
    name = os.path.relpath(generator, os.path.join(committed, ".."))
    with tempfile.TemporaryDirectory(prefix="cf-generator-") as scratch:
        env = dict(os.environ, CF_RES_DIR=scratch)
        run = subprocess.run(command, cwd=scratch, env=env, capture_output=True, text=True)
        if run.returncode != 0:
            print("%s failed with exit code %d:\n%s%s" % (name, run.returncode, run.stdout, run.stderr))
            return 1
        count = len(written_files(scratch))
        if count == 0:
            print("%s wrote nothing under CF_RES_DIR (does it take the folder from there?)" % name)
            return 1
        found = problems(committed, scratch)
    if found:
        print("%s no longer makes the committed files; run it and commit what it writes:" % name)
        print("\n".join("  " + line for line in found))
        return 1
    print("%s: its %d files match the committed ones" % (name, count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
