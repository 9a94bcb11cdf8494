#!/usr/bin/env python3
"""Fails when a file includes a folder that lies above its own."""
import re
import sys
from pathlib import Path

LAYERS = ["base", "protocol", "engine", "host", "core", "tables", "routes", "net", "model", "ui", "components",
          "screens", "sdk", "app"]
# Folders that may use less than all that lies below them.
ONLY = {
    "engine": {"base", "engine"},
    "tables": {"base", "tables"},
    "protocol": {"base", "protocol"},
    "sandbox": {"base", "protocol", "tables", "sandbox"},
}
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def layer(parts):
    return "sandbox" if parts[:2] == ("tools", "sandbox") else parts[0]


def objection(source, included):
    own, other = layer(source), layer(included)
    if other not in ONLY.get(own, LAYERS[:LAYERS.index(own) + 1] if own in LAYERS else ()):
        return f"{own} may not include {other}"
    if own == other == "screens" and source[1] != included[1]:
        return "a feature may not include another: open a route"
    if included[:2] == ("host", "desktop") and source[:2] != ("host", "desktop") and own != "app":
        return "only app may include the desktop host"
    return None


def main():
    failed = False
    for folder in ("src", "protocol", "tools/sandbox"):
        for path in sorted(Path(folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            source = path.parts[1:] if folder == "src" else path.parts
            for name in INCLUDE.findall(path.read_text()):
                if reason := objection(source, Path(name).parts):
                    print(f'{path}: "{name}": {reason}')
                    failed = True
    return failed


if __name__ == "__main__":
    sys.exit(main())
