#!/usr/bin/env python3
"""The game's own functions that its starts run, for app/start_functions.txt.

  start_functions.py PROGRAM CALLGRIND_OUT... > app/start_functions.txt

Each CALLGRIND_OUT is a profile of PROGRAM (valgrind --tool=callgrind --demangle=no) dumped
2 s after its first paint (start_functions.sh makes them). Prints the mangled name of every
function of PROGRAM itself that any of them ran, sorted, one a line; the link places these
together (app/CMakeLists.txt), so that a start pages in as little of the program as it can.
"""

import os
import re
import subprocess
import sys


def ran_in(program, profile):
    """Mangled names of the functions of PROGRAM that the profile counted."""
    # Callgrind names each file and function once, at its first use, as ob=(3) /path or
    # cfn=(7) name, and by its number alone afterwards.
    objects, functions, ran = {}, {}, set()
    current = ""
    with open(profile) as f:
        for line in f:
            m = re.match(r"(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if not m:
                continue
            kind, number, name = m.groups()
            table = objects if kind.endswith("ob") else functions
            if name:
                table[number] = name
            if kind == "ob":
                current = objects.get(number, "")
            # Callgrind names the program "???" where it cannot tell whose code it is.
            elif kind == "fn" and current in (program, "???"):
                ran.add(number)
    return {functions[n].split("'")[0] for n in ran if n in functions}


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.realpath(sys.argv[1])
    # Every name of each function's address: callgrind names a constructor or destructor by one
    # of its names (C1), while its section is named after another (C2).
    names_at = {}
    nm = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True,
                        check=True).stdout
    for line in nm.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "tTwW":
            names_at.setdefault(fields[0], set()).add(fields[2])
    ran = set()
    for profile in sys.argv[2:]:
        ran |= ran_in(program, profile)
    # Only what the program defines: callgrind also names PLT entries and addresses.
    names = set()
    for aliases in names_at.values():
        if aliases & ran:
            names |= aliases
    for name in sorted(names):
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
