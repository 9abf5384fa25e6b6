#!/usr/bin/env python3
"""Writes the runner-merge mode's content (content/modes/runner_merge): its templates, assets and
level scenes. The levels are data made here from a short description each, so that the grid, the
cameras and the track stay alike from level to level; edit this file and run it again."""
import os

from merge_content import (ROOT, button, buy_button, cameras, canvas, game_object, grid, mesh, non_level_scenes,
                           prep_canvas, runner_body, runner_components, runner_rig, services, track)
import merge_content

OUT = os.path.join(ROOT, "content", "modes", "runner_merge")

GRID_COLUMNS, GRID_ROWS = 4, 5
SPACING = 1.6
GRID_Z = -22.0  # the grid's middle row, behind the start of the road
GRID_SCALE = 0.01  # the grid's parent: a piece on a grid slot has a local scale of 100
FINISH_AFTER_LAST_ROW = 14  # the finish line, this far past the last row of blocks: no empty run to it


def write(path, data):
    merge_content.write(OUT, path, data)


def part(name, *children):
    return {"name": name, "children": list(children)}


# Pieces: six levels of each kind, each a little bigger and brighter than the one before.
WEAPON_COLORS = ["#9e9e9e", "#4fc3f7", "#66bb6a", "#ffca28", "#ef5350", "#ab47bc"]
METAL_COLORS = ["#8d6e63", "#90a4ae", "#4dd0e1", "#ffd54f", "#ff8a65", "#ba68c8"]


def weapon_model(level, color):
    s = 0.78 + 0.14 * level
    blade = mesh("RoundedBox", color, (0, 0.45 * s, 0), (0.16 * s, 0.9 * s, 0.1 * s))
    guard = mesh("RoundedBox", "#5d4037", (0, 0.02, 0), (0.5 * s, 0.1 * s, 0.14 * s))
    grip = mesh("RoundedBox", "#3e2723", (0, -0.2 * s, 0), (0.1 * s, 0.34 * s, 0.1 * s))
    parts = [blade, guard, grip]
    for i in range(level - 1):  # a gem on the guard for each level past the first
        parts.append(mesh("Sphere", "#ffffff", (-0.18 * s + 0.09 * s * i, 0.02, -0.08 * s), (0.07, 0.07, 0.07), "Sphere"))
    return {"name": "Level%d" % level, "transform": {"rotation": [55, -90, 0]}, "children": parts}


def metal_model(level, color):
    s = 0.78 + 0.13 * level
    plate = mesh("RoundedBox", color, (0, 0.35 * s, 0), (0.8 * s, 0.7 * s, 0.22 * s))
    rim = mesh("RoundedBox", "#eceff1", (0, 0.72 * s, 0), (0.86 * s, 0.1 * s, 0.26 * s))
    parts = [plate, rim]
    for i in range(level - 1):  # a rivet for each level past the first
        parts.append(mesh("Sphere", "#37474f", (-0.3 * s + 0.15 * s * i, 0.18 * s, -0.13 * s), (0.08, 0.08, 0.08), "Sphere"))
    return {"name": "Level%d" % level, "transform": {"rotation": [55, -90, 0]}, "children": parts}


def pedestal_looks(group, model, colors, x):
    """The equipped piece of one kind standing on the pedestal, one model per level (none for level
    1, which is nothing equipped), at X on its top."""
    # Turned as a piece on a slot is, so that it shows as it does on the grid.
    looks = {"name": group, "transform": {"position": [x, 0.62, 0.12], "rotation": [0, 90, 0],
                                          "scale": [0.62, 0.62, 0.62]}, "children": []}
    for level in range(1, 7):
        m = model(level, colors[level - 1])
        m["active"] = False
        if level == 1:
            m["children"] = []
        looks["children"].append(m)
    return looks


def piece_template(name, tag, kind, model, colors):
    children = [model(i + 1, c) for i, c in enumerate(colors)]
    children.append({"name": "Label", "transform": {"position": [0, 0.02, 0.55], "rotation": [90, -90, 0]},
                     "children": [{"name": "Text", "components": [
                         {"type": "TextMesh3D", "text": "1", "color": "#ffffff", "fontSize": 6, "boxSize": [0.6, 0.5],
                          "alignment": "Center", "autoSize": False}]}]})
    return {"object": {"name": name, "tag": tag, "components": [
        {"type": "RunnerMergeGateController", "objectType": kind},
        {"type": "Outline", "width": 0, "color": "#00ff00"}], "children": children}}


def runner_template():
    body = runner_body()
    torso = next(c for c in body["children"] if c["name"] == "Torso")
    right = next(c for c in torso["children"] if c["name"] == "ShoulderRight")
    weapons = {"name": "Weapons", "transform": {"position": [0, -0.56, 0.05], "rotation": [90, 0, 0]}, "children": []}
    for level in range(1, 7):
        m = weapon_model(level, WEAPON_COLORS[level - 1])
        m["transform"] = {"scale": [0.9, 0.9, 0.9], "rotation": [0, 0, 0]}
        if level == 1:
            m["children"] = []  # nothing equipped: empty hands
        weapons["children"].append(m)
    right["children"].append(weapons)
    metals = {"name": "Metals", "transform": {"position": [0, 0.12, -0.13]}, "children": []}
    for level in range(1, 7):
        m = metal_model(level, METAL_COLORS[level - 1])
        m["transform"] = {"scale": [0.55, 0.55, 0.55], "rotation": [0, 0, 0]}
        if level == 1:
            m["children"] = []
        metals["children"].append(m)
    torso["children"].append(metals)
    looks = lambda group: ["Runner/Body/Torso/%s%s/Level%d" % (
        "ShoulderRight/" if group == "Weapons" else "", group, i) for i in range(1, 7)]
    return {"object": {"name": "Runner", "tag": "Player", "components": [
        {"type": "MergeRunnerPlayerController", "playerSpeed": "MergeRunnerSpeed", "platformLimits": "MergeRunnerLimits",
         "weaponLooks": looks("Weapons"), "metalLooks": looks("Metals"), "weaponReach": 4}] + runner_components(),
        "children": [body]}}


def block_template():
    return {"object": {"name": "Block", "tag": "Obstacle", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.8, 1.8, 1.0], "center": [0, 0.9, 0]},
        {"type": "ObstacleController", "showHealthText": True, "colliders": ["Block"], "maxHealth": 1,
         "healthText": "Block/Health"}], "children": [
        {"name": "Body", "transform": {"position": [0, 0.9, 0], "scale": [1.8, 1.8, 1.0]},
         "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox", "color": "#7e57c2"}]},
        {"name": "Health", "transform": {"position": [0, 0.95, -0.55]}, "components": [
            {"type": "TextMesh3D", "text": "", "color": "#ffffff", "fontSize": 10, "boxSize": [1.6, 1.3],
             "alignment": "Center", "autoSize": True, "fontSizeMin": 4, "fontSizeMax": 14}]}]}}


def coin_template():
    return {"object": {"name": "MoneyCoin", "tag": "Collectable", "transform": {"position": [0, 1, 0]}, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.2, 1.2]},
        {"type": "MoneyCollectableController", "moneyAmount": 2}], "children": [
        {"name": "Face", "transform": {"scale": [0.9, 0.9, 0.15]},
         "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "Coin", "color": "#ffcc33"}]}]}}


def finish_template():
    return {"object": {"name": "Finish", "tag": "Finish", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [10, 3, 0.6], "center": [0, 1.5, 0]},
        {"type": "RunFinishController", "moneyAmount": 50}], "children": [
        mesh("RoundedBox", "#eceff1", (-4.8, 1.75, 0), (0.4, 3.5, 0.4)),
        mesh("RoundedBox", "#eceff1", (4.8, 1.75, 0), (0.4, 3.5, 0.4)),
        mesh("RoundedBox", "#ff7043", (0, 3.4, 0), (10, 0.6, 0.3)),
        {"name": "Line", "transform": {"position": [0, 0.02, 0], "scale": [10, 0.05, 0.8]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#ffffff"}]},
        {"name": "Word", "transform": {"position": [0, 3.4, -0.2]}, "components": [
            {"type": "TextMesh3D", "text": "FINISH", "color": "#ffffff", "fontSize": 8, "boxSize": [6, 0.55],
             "alignment": "Center", "autoSize": True, "fontSizeMin": 2, "fontSizeMax": 8}]}]}}


def piece_button(name, pos, label, upgrade, piece):
    return buy_button(name, pos, 170, label, "AddObjectButtonController", upgrade, {"prefabObject": {"template": piece}})


def runner_merge_canvas():
    return prep_canvas([piece_button("BuyWeapon", (-175, 110), "WEAPON", "Weapon", "MergeWeapon"),
                        piece_button("BuyMetal", (0, 110), "METAL", "Metal", "MergeMetal"),
                        button("Run", (175, 110), (170, 120), "#43a047", "RUN")],
                       "MERGE EQUAL PIECES, DROP THE BEST ON EQUIP")


def merge_area():
    slots, tiles, positions = grid(GRID_COLUMNS, GRID_ROWS, SPACING, GRID_Z, 2, GRID_SCALE, "RunnerHolderController",
                                   100, 10, 1.45)
    lights = []
    for i, (x, z) in enumerate(positions):
        lights.append({"name": "Light%02d" % (i + 1), "active": False,
                       "transform": {"position": [x, -0.05, z], "scale": [1.55, 0.1, 1.55]},
                       "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox",
                                       "color": "#ffd54f"}]})
    equip_z = GRID_Z + 3 * SPACING + 0.6
    equip = {"name": "21Equip", "tag": "Holder", "transform": {"position": [0, -0.6, equip_z], "scale": [1.6, 1.6, 1.6]},
             "components": [
                 {"type": "BoxCollider", "isTrigger": True, "size": [2.2, 1, 1.2], "center": [0, 0, 0]},
                 {"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox", "color": "#26a69a"},
                 {"type": "RunnerHolderController", "holderType": "inGame", "localPosition": [0, 0.6, 0],
                  "gateScale": 1}],
             "children": [{"name": "Word", "transform": {"position": [0, 0.51, -0.36], "rotation": [90, 0, 0]},
                           "components": [{"type": "TextMesh3D", "text": "EQUIP", "color": "#ffffff", "fontSize": 4,
                                           "boxSize": [1.1, 0.3], "alignment": "Center", "autoSize": True,
                                           "fontSizeMin": 1, "fontSizeMax": 4}]},
                          pedestal_looks("Weapons", weapon_model, WEAPON_COLORS, -0.5),
                          pedestal_looks("Metals", metal_model, METAL_COLORS, 0.5)]}
    equip["components"].append({"type": "EquipPedestalController",
                                "weaponLooks": ["Merge/21Equip/Weapons/Level%d" % i for i in range(1, 7)],
                                "metalLooks": ["Merge/21Equip/Metals/Level%d" % i for i in range(1, 7)]})
    area = {"name": "Merge", "components": [
        {"type": "RunnerMergeAreaController"},
        {"type": "RunnerMergeGameManager", "ObjectType1": {"template": "MergeWeapon"},
         "ObjectType2": {"template": "MergeMetal"}, "Grid": "Merge/Lights", "playerCam": "Cameras/RunCam",
         "startButton": "PrepCanvas/Controls/Run", "preparationControls": "PrepCanvas/Controls"}],
        "children": [
            {"name": "Board", "transform": {"position": [0, -0.3, GRID_Z + 0.4], "scale": [7.4, 0.3, 10.4]},
             "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox", "color": "#37474f"}]},
            {"name": "Tiles", "children": tiles},
            {"name": "Lights", "children": lights},
            {"name": "Slots", "transform": {"position": [0, 0, GRID_Z], "scale": [GRID_SCALE] * 3}, "children": slots},
            equip]}
    return area


def level(number, rows, coins, finish_money):
    last_row = max(z for z, _ in rows)
    finish_z = last_row + FINISH_AFTER_LAST_ROW
    length = int(finish_z + 10)
    objects = [game_object("GameController", payRaise="RunnerMergePayRaise")] + services() + [
        track([[0, 0, z] for z in range(0, length + 21, 20)], -2, length + 10, 5, length),
        cameras({"position": [0, 13.5, GRID_Z - 6.2], "rotation": [64, 0, 0]}),
        canvas(["Weapon", "Metal", "MergeRunnerSpeed", "MergeRunnerLimits", "TotalCurrency", "SessionCurrency",
                "RunnerMergePayRaise"]),
        runner_merge_canvas(),
        merge_area(),
        runner_rig(),
    ]
    blocks = []
    for r, (z, cells) in enumerate(rows):
        for c, health in enumerate(cells):
            if health:
                blocks.append({"template": "Block", "name": "Row%d_%d" % (r, c),
                               "transform": {"position": [-3.6 + 1.8 * c, 0, z]},
                               "fields": [{"type": "ObstacleController", "maxHealth": health}]})
    objects.append({"name": "Blocks", "children": blocks})
    objects.append({"name": "Coins", "children": [
        {"template": "MoneyCoin", "name": "Coin%d" % i, "transform": {"position": [x, 1, z]}} for i, (x, z) in enumerate(coins)]})
    objects.append({"template": "Finish", "name": "Finish", "transform": {"position": [0, 0, finish_z]},
                    "fields": [{"type": "RunFinishController", "moneyAmount": finish_money}]})
    write("scenes/level%d.json" % number, {"objects": objects})


def coin_line(x, z0, n, step=2.5):
    return [(x, z0 + i * step) for i in range(n)]


def main():
    write("templates/MergeWeapon.json", piece_template("MergeWeapon", "ObjectType1", "ObjectType1", weapon_model, WEAPON_COLORS))
    write("templates/MergeMetal.json", piece_template("MergeMetal", "ObjectType2", "ObjectType2", metal_model, METAL_COLORS))
    write("templates/Runner.json", runner_template())
    write("templates/Block.json", block_template())
    write("templates/MoneyCoin.json", coin_template())
    write("templates/Finish.json", finish_template())
    write("assets/MergeRunnerSpeed.json", {"type": "FloatVariable", "Id": 301, "Value": 8})
    write("assets/MergeRunnerLimits.json", {"type": "ClampVariable", "Id": 302, "MinValue": -3.8, "MaxValue": 3.8})
    for name, ident in (("Weapon", 303), ("Metal", 304)):
        write("assets/%s.json" % name, {"type": "UpgradeVariable", "UpgradeName": name, "UpgradeMaxLevel": -1,
                                        "InitialPrice": 10, "increasePerLevel": 5, "increaseOfIncrease": 0,
                                        "upgradePrices": [0, 0, 10, 15, 20, 25, 30, 35, 40, 45], "upgradeValues": []})
    # Level 1: a wall of health-1 blocks across the track: a level-2 weapon (two merged) breaks it.
    level(1, [(40, [1, 1, 1, 1, 1]), (75, [0, 2, 0, 2, 0])], coin_line(0, 20, 6) + coin_line(-2, 55, 5), 40)
    # Level 2: walls of health 1 and 2: a level-3 weapon, or metal to take the blows.
    level(2, [(35, [1, 1, 1, 1, 1]), (70, [2, 2, 2, 2, 2]), (100, [0, 3, 0, 3, 0])],
          coin_line(2, 18, 6) + coin_line(-2, 80, 6), 60)
    # Level 3: three walls of growing health; a gap on one side of the strongest.
    level(3, [(35, [2, 2, 2, 2, 2]), (70, [3, 3, 3, 3, 3]), (105, [4, 4, 4, 4, 0])],
          coin_line(0, 15, 6) + coin_line(3.6, 80, 8), 80)
    non_level_scenes(OUT, "RUNNER MERGE")


if __name__ == "__main__":
    main()
