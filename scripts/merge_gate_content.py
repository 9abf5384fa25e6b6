#!/usr/bin/env python3
"""Writes the merge-gate mode's content (content/modes/merge_gate): its templates, assets and level
scenes, from a short description of each level, then fills each level's obstacle field with the
game's own field builder. Edit this file and run it again:

    python3 scripts/merge_gate_content.py [path/to/railmag-headless]

(the builder defaults to build/bin/railmag-headless)."""
import os
import subprocess
import sys

from merge_content import (ROOT, button, buy_button, cameras, canvas, game_object, grid, non_level_scenes,
                           prep_canvas, runner_body, runner_components, runner_rig, services, track)
import merge_content
import runner_merge_content

OUT = os.path.join(ROOT, "content", "modes", "merge_gate")

GRID_COLUMNS, GRID_ROWS = 3, 3
SPACING = 1.8
GRID_Z = -9.0  # the grid's middle row, behind the runner's start
GRID_SCALE = 0.01  # the grid's parent: a gate on a grid slot has a local scale of 140
TRACK_SLOT_SPACING = 4.0
TRACK_SLOT_Z = 3.2  # the first track slot
TRACK_GATE_SCALE = 2.0  # a gate on a track slot: as tall as the runner, and no taller than the
# gap to the next slot, so that from the preparation view it hides no pad behind it
ROAD_END_Z = 40.0
# The preparation view: the grid in the lower middle, the track slots above it.
PREP_VIEW = {"position": [0, 16, -20], "rotation": [45, 0, 0]}
IGNORE_RAYCAST = "Ignore Raycast"  # what the merge drags' rays must not stop at

BODY_COLORS = ["#78909c", "#42a5f5", "#66bb6a", "#ffca28", "#ef5350"]
LABEL_COLORS = ["#eceff1", "#0d47a1", "#1b5e20", "#e65100", "#880e4f"]
POWER = [1, 3, 7, 15, 31]  # a merged gate is worth more than the two it was made of
COIN_MONEY = 5  # few coins, each worth more


def write(path, data):
    merge_content.write(OUT, path, data)


def gate_template():
    # The gate's span lies along local z: a slot turns it a quarter round, across the runner's way.
    # Its collider covers the arch and the number over it, so that a press anywhere on the drawn
    # gate lifts it; it lies on the layer the drag's slot rays do not see.
    return {"object": {"name": "MergeGate", "layer": IGNORE_RAYCAST, "components": [
        {"type": "MergeGateController", "levelTextObject": "MergeGate/Label", "gateMesh": "MergeGate/Body",
         "levelTextMaterials": LABEL_COLORS, "objectMaterials": BODY_COLORS, "powerByLevel": POWER,
         "amountText": "MergeGate/Amount"},
        {"type": "BoxCollider", "isTrigger": True, "size": [0.3, 1.6, 1.2], "center": [0, 0.3, 0]},
        {"type": "Outline", "width": 0, "color": "#00ff00"}], "children": [
        {"name": "Body", "components": [
            {"type": "MeshRenderer", "mesh": "Named", "meshName": "GateArch", "color": BODY_COLORS[0]}]},
        {"name": "Label", "transform": {"position": [0.14, 0.38, 0], "scale": [0.04, 0.22, 0.62]}, "components": [
            {"type": "MeshRenderer", "mesh": "Named", "meshName": "GateLabel", "color": LABEL_COLORS[0]}]},
        # The power it gives, large over the beam, where it reads on a small phone.
        {"name": "Amount", "transform": {"position": [0, 0.88, 0], "rotation": [0, -90, 0]}, "components": [
            {"type": "TextMesh3D", "text": "+1", "color": "#ffeb3b", "fontSize": 8, "boxSize": [1.4, 0.7],
             "alignment": "Center", "autoSize": True, "fontSizeMin": 1, "fontSizeMax": 8}]}]}}


def runner_template():
    return {"object": {"name": "Runner", "tag": "Player", "layer": IGNORE_RAYCAST, "components": [
        {"type": "GateRunnerController", "runSpeed": 8, "fieldSpeed": 6, "basePower": 1,
         "powerText": "Runner/Power"}] + runner_components(),
        "children": [runner_body(),
                     {"name": "Power", "transform": {"position": [0, 2.7, 0]}, "components": [
                         {"type": "TextMesh3D", "text": "1", "color": "#ffeb3b", "fontSize": 8, "boxSize": [2, 0.8],
                          "alignment": "Center", "autoSize": True, "fontSizeMin": 2, "fontSizeMax": 8}]}]}}


def block_template():
    block = runner_merge_content.block_template()
    block["object"]["layer"] = IGNORE_RAYCAST
    return block


def coin_template():
    coin = runner_merge_content.coin_template()
    coin["object"]["layer"] = IGNORE_RAYCAST
    for c in coin["object"]["components"]:
        if c["type"] == "MoneyCollectableController":
            c["moneyAmount"] = COIN_MONEY
    return coin


def coins_between_slots():
    """A coin just ahead of the runner and one in each of the first two gaps between track slots:
    where the preparation view shows the road, under no part of the screen's top bar and title."""
    return [1.6] + [TRACK_SLOT_Z + TRACK_SLOT_SPACING * (i + 0.5) for i in range(2)]


def merge_gate_canvas():
    return prep_canvas([buy_button("BuyGate", (-100, 110), 190, "GATE", "AddGateUpgradeButtonController", "AddGate"),
                        button("Run", (100, 110), (190, 120), "#43a047", "RUN")],
                       "MERGE GATES, DROP THEM ON THE TRACK")


def merge_area(track_slots):
    slots, tiles, _ = grid(GRID_COLUMNS, GRID_ROWS, SPACING, GRID_Z, 1, GRID_SCALE, "HolderController", 140, 70, 1.5)
    pads = []
    for i in range(track_slots):
        z = TRACK_SLOT_Z + i * TRACK_SLOT_SPACING
        # Named after the grid's slots, so the area registers the grid first.
        pads.append({"name": "T%d" % (i + 1), "tag": "Holder", "transform": {"position": [0, 0.06, z]},
                      "components": [
                          {"type": "BoxCollider", "isTrigger": True, "size": [3.0, 0.6, 2.0], "center": [0, 0.2, 0]},
                          {"type": "MeshRenderer", "mesh": "Named", "meshName": "TrackPad",
                           "color": "#41414182", "texture": "slot"},
                          {"type": "HolderController", "holderType": "inGame",
                           "localPosition": [0, TRACK_GATE_SCALE / 2, 0], "gateScale": TRACK_GATE_SCALE}]})
    return {"name": "Merge", "components": [{"type": "MergeAreaController", "objectPrefab": {"template": "MergeGate"}}],
            "children": [
                {"name": "Board", "transform": {"position": [0, -0.3, GRID_Z], "scale": [6.0, 0.3, 6.0]},
                 "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox",
                                 "color": "#37474f"}]},
                {"name": "Tiles", "children": tiles},
                {"name": "Slots", "transform": {"position": [0, 0, GRID_Z], "scale": [GRID_SCALE] * 3},
                 "children": slots},
                {"name": "TrackSlots", "children": pads}]}


def field(health_start, health_increase, rows):
    return {"name": "LevelEnd", "children": [
        {"name": "Entry", "tag": "RoadEnd", "layer": IGNORE_RAYCAST, "transform": {"position": [0, 1.5, ROAD_END_Z]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [10, 3, 0.5]}]},
        {"name": "Field", "transform": {"position": [0, 0, ROAD_END_Z + 3]}, "components": [
            {"type": "EndGameManager", "obstaclePrefab": {"template": "Block"}, "useHighscorePost": False,
             "showBigPrize": False, "obstacleStartHealth": health_start, "obstacleHealthIncrease": health_increase,
             "obstacleHealthIncreaseOfIncrease": 0, "obstacleXAmount": 2.0, "obstacleZAmount": 4,
             "bigObstacleAppearanceNumber": 0, "obstacleLength": rows}]}]}


def level(number, track_slots, coins, health_start, health_increase, rows):
    length = int(ROAD_END_Z + 3 + rows * 4 + 12)
    objects = [game_object(
        "MergeGateGameController", positiveGate="PositiveGate", gateSelectSound="GateSelect", gateDropSound="GateDrop",
        levelEndCam="Cameras/FieldCam", runner="RunnerRig/Runner", startButton="PrepCanvas/Controls/Run",
        preparationControls="PrepCanvas/Controls", runCam="Cameras/RunCam", addGateVariable="AddGate",
        fieldMoneyPerUnit=3, payRaise="MergeGatePayRaise")] + services() + [
        track([[0, 0, z] for z in range(0, length + 1, 10)], -3, length + 10, 3.5, length, [
            {"name": "FieldFloor", "transform": {"position": [0, -0.04, (ROAD_END_Z + length) / 2],
                                                 "scale": [7, 0.12, length - ROAD_END_Z]},
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#b0bec5"}]}]),
        cameras(PREP_VIEW, [
            {"name": "FieldCam", "transform": {"position": [3, 8, ROAD_END_Z - 6], "rotation": [30, -15, 0]},
             "components": [{"type": "VirtualCamera", "priority": 1, "fieldOfView": 60, "follow": "RunnerRig/Runner",
                             "followOffset": [2, 8, -9], "lookAt": "RunnerRig/Runner", "lookAtOffset": [0, 0, 10]}]}]),
        canvas(["AddGate", "TotalCurrency", "SessionCurrency", "MergeGatePayRaise"]),
        merge_gate_canvas(),
        merge_area(track_slots),
        runner_rig(),
        {"name": "Coins", "children": [
            {"template": "MoneyCoin", "name": "Coin%d" % i, "transform": {"position": [0, 1, z]}}
            for i, z in enumerate(coins)]},
        field(health_start, health_increase, rows),
    ]
    write("scenes/level%d.json" % number, {"objects": objects})


def build_fields(headless):
    for number in (1, 2, 3):
        scene = os.path.join(OUT, "scenes", "level%d.json" % number)
        subprocess.run([headless, "--build-level-end", scene], check=True)


def main():
    headless = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "railmag-headless")
    write("templates/MergeGate.json", gate_template())
    write("templates/Runner.json", runner_template())
    write("templates/Block.json", block_template())
    write("templates/MoneyCoin.json", coin_template())
    write("assets/AddGate.json", {"type": "UpgradeVariable", "UpgradeName": "Gate", "UpgradeMaxLevel": -1,
                                  "InitialPrice": 2, "increasePerLevel": 1, "increaseOfIncrease": 0,
                                  "upgradePrices": [0, 0, 0, 0], "upgradeValues": []})
    write("assets/sounds/GateSelect.json", {"type": "SimpleAudioEvent", "clips": ["gateLift"], "volume": 0.6})
    write("assets/sounds/GateDrop.json", {"type": "SimpleAudioEvent", "clips": ["gateDrop"], "volume": 0.7})
    # Three track slots, a field whose rows cost 1, 2, 3, ... power.
    level(1, 3, coins_between_slots(), 1, 1, 12)
    # Rows of 2, 3, 4, ...: merging to level 3 and above pays.
    level(2, 3, coins_between_slots(), 2, 1, 12)
    # A fourth track slot and rows of 3, 4, 5, ...
    level(3, 4, coins_between_slots(), 3, 1, 12)
    non_level_scenes(OUT, "MERGE GATE")
    build_fields(headless)


if __name__ == "__main__":
    main()
