"""Rewrites the game modes' long design tables in res/tables/, and their groups in the gift and drop tables.

    python3 -B tools/generators/modes
"""

import sys
from pathlib import Path

GENERATORS = Path(__file__).resolve().parents[1]
sys.path += [str(GENERATORS), str(GENERATORS / "fleet")]

from set_rewards import GroupTable

import campaign
import expedition
import opponents
import waves

gifts, drops = GroupTable("gift"), GroupTable("drop")
for module in (campaign, expedition, opponents, waves):
    module.write_tables(gifts, drops)
gifts.save()
drops.save()
