#!/usr/bin/env python3
"""Rewrites the fleet's long design tables in res/tables/. A new ship kind is one line of roster.py."""

import sys

sys.dont_write_bytecode = True

import buffs
import npcs
import research
import ships
import skills

for module in (buffs, skills, ships, npcs, research):
    module.write_tables()
