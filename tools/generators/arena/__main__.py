"""Rewrites the long design tables of the arenas and the guilds in res/tables/, and their groups in the gift table.

    python3 -B tools/generators/arena
"""

import sys
from pathlib import Path

GENERATORS = Path(__file__).resolve().parents[1]
sys.path += [str(GENERATORS), str(GENERATORS / "fleet")]

from set_rewards import GroupTable

import guilds
import ladders

gifts = GroupTable("gift")
ladders.write_tables(gifts)
guilds.write_tables(gifts)
gifts.save()
