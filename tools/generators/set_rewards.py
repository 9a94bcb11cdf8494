#!/usr/bin/env python3
"""Sets the rewards of one group of the gift, drop or achievement-gift table.

    set_rewards.py gift 486 Item:1005x1 Gold:50000
    set_rewards.py drop 50101 Part:1501x1@5 Technology:200@95

A reward is KIND:AMOUNT or KIND:IDxCOUNT, with a name of `RewardKind`; a drop may end in @CHANCE. Other tables name
ranges of keys, so no row ever moves: the group's rows are overwritten, spare ones switched off and further ones appended.
"""

import argparse
import csv
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLES = {"gift": "GiftDataTemplate", "drop": "DropDataTemplate", "achievement": "AchievementGiftDataTemplate"}
REWARD = re.compile(r"(?P<kind>\w+):(?:(?P<item>\d+)x)?(?P<count>\d+)(?:@(?P<chance>\d+))?")


def reward_kinds():
    header = (ROOT / "src/tables/Reward.h").read_text(encoding="utf-8")
    body = re.search(r"enum class RewardKind.*?\{(.*?)\}", header, re.S).group(1)
    return dict(re.findall(r"(\w+) = (\d+)", body))


class GroupTable:
    def __init__(self, name):
        self.path = ROOT / "res/tables" / f"{TABLES[name]}.csv"
        self.kinds = reward_kinds()
        with self.path.open(encoding="utf-8", newline="") as file:
            reader = csv.DictReader(file)
            self.rows = list(reader)
            self.columns = reader.fieldnames

    def set_group(self, group, rewards, remarks=""):
        old = [row for row in self.rows if row["id"] == str(group)]
        for row in old:
            row["use"] = 0
        for text in rewards:
            match = REWARD.fullmatch(text)
            if not match or match["kind"] not in self.kinds:
                raise SystemExit(f"not a reward: {text}")
            if not old:
                self.rows.append({"index": len(self.rows) + 1, "id": str(group)})
            row = old.pop(0) if old else self.rows[-1]
            row.update(type=self.kinds[match["kind"]], item=match["item"] or 0, count=match["count"])
            row.update(rnd=match["chance"] or 100, remarks=remarks or row.get("remarks", ""), use=1)

    def save(self):
        with self.path.open("w", encoding="utf-8", newline="") as file:
            writer = csv.DictWriter(file, self.columns, extrasaction="ignore", lineterminator="\n")
            writer.writeheader()
            writer.writerows(self.rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("table", choices=TABLES)
    parser.add_argument("group", type=int)
    parser.add_argument("rewards", nargs="+")
    parser.add_argument("--remarks", default="", help="a note on what the group is for")
    arguments = parser.parse_args()
    table = GroupTable(arguments.table)
    table.set_group(arguments.group, arguments.rewards, arguments.remarks)
    table.save()


if __name__ == "__main__":
    main()
