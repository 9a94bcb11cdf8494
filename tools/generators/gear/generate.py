#!/usr/bin/env python3
"""Rewrites the tables of commanders, crews, parts, medals, workshops and draw weights in res/tables/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1] / "fleet"))  # for common.py and the ship roster

import captains
import crews
import draws
import medals
import parts
import workshops

for module in (captains, crews, parts, medals, workshops, draws):
    module.write_tables()
