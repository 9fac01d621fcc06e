#!/usr/bin/env python3
"""Draws assets/art: runs `generate()` of the named modules in this folder, or of every module that has one."""

import argparse
import importlib
import sys
from pathlib import Path


def main():
    sys.dont_write_bytecode = True
    names = sorted(file.stem for file in Path(__file__).parent.glob("*.py") if "\ndef generate(" in file.read_text())
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("modules", nargs="*", metavar="module", help=", ".join(names))
    chosen = parser.parse_args().modules or names
    for name in chosen:
        if name not in names:
            parser.error(f"no generator is named '{name}'")
        importlib.import_module(name).generate()


if __name__ == "__main__":
    main()
