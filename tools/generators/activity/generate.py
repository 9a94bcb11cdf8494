#!/usr/bin/env python3
"""Writes the long tables of the activities, and the reward groups that the activity tables name."""

import sys
from pathlib import Path

GENERATORS = Path(__file__).resolve().parents[1]
sys.path += [str(GENERATORS), str(GENERATORS / "fleet")]

from common import write

import calendar_tables
import gifts
import pools

write("MonthSignInTemplate", calendar_tables.month_sign_ins())
write("SevenDayEventTemplate", calendar_tables.seven_day_goals())
write("FuncswiTemplate", calendar_tables.past_schedule())
write("SlotMachineTemplate", pools.slot_machine())
write("ParadeDataTemplate", pools.parade())
write("ParadeTankTemplate", pools.parade_formations())
write("DiscountShopItemTemplate", pools.discount_goods())
write("DiscountRangeTemplate", pools.discount_ranges())
gifts.write_groups()
