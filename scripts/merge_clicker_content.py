#!/usr/bin/env python3
"""Writes the merge-clicker mode's level scenes (content/modes/merge_clicker/scenes/level*.json).

The three levels share one layout and differ in the ball level that completes them. Run it after
changing the layout here; the scenes are plain content and may be edited by hand too.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "content", "modes", "merge_clicker", "scenes")

TARGETS = {1: "three", 2: "four", 3: "five"}
GAMEPLAY = "Canvas/SafeArea/GameplayPanel"
PANEL = "ClickerCanvas/Panel"
UPGRADES = "SafeArea/UpgradePanel/Buttons"
# Nothing unlocks in this mode: the completed panel has no unlock ring.
LEVEL_COMPLETED_WITHOUT_UNLOCKS = {"type": "LevelCompletedPanel", "object": "SafeArea/LevelCompletedPanel",
                                   "openLevelEndProgressSlider": False}


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": [0.5, 0.5], "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(name, value, anchor_min, anchor_max, pos, size, font, color="#ffffff"):
    return {"name": name, "components": [
        rect(anchor_min, anchor_max, pos, size),
        {"type": "Text", "text": value, "fontSize": font, "color": color, "bold": True, "alignment": "Center",
         "raycastTarget": False, "autoSize": True, "fontSizeMin": 10, "fontSizeMax": font}]}


def buy_button(name, kind, upgrade, label, x):
    path = PANEL + "/" + name
    return {"name": name, "components": [
        rect((0.5, 0), (0.5, 0), (x, 120), (200, 130)),
        {"type": "Image", "color": "#2b3245", "raycastTarget": True, "sprite": "button"},
        {"type": "Button"},
        {"type": kind, "upgradeVar": upgrade, "buttonNameLabel": path + "/Name",
         "buttonLevelText": path + "/Level", "buttonPriceText": path + "/Price"}],
        "children": [
            text("Name", label, (0.5, 1), (0.5, 1), (0, -26), (186, 36), 30),
            text("Level", "LEVEL 1", (0.5, 0), (0.5, 0), (0, 66), (180, 26), 20),
            {"name": "Price", "components": [
                rect((0.5, 0), (0.5, 0), (10, 28), (150, 36)),
                {"type": "Text", "text": "0", "fontSize": 30, "color": "#ffe066", "bold": True,
                 "alignment": "Center", "raycastTarget": False, "autoSize": True, "fontSizeMin": 10,
                 "fontSizeMax": 30}],
             "children": [{"name": "Coin", "components": [
                 rect((0, 0.5), (0, 0.5), (4, 0), (26, 26)),
                 {"type": "Image", "color": "#ffcc33", "raycastTarget": False, "sprite": "coin"}]}]}]}


def clicker_canvas(target):
    panel = {
        "type": "ClickerGamePlayPanel",
        "hud": GAMEPLAY,
        "screenPressButton": PANEL + "/TapArea",
        "retryButton": GAMEPLAY + "/Retry",
        "pauseButton": GAMEPLAY + "/Pause",
        "levelSlider": GAMEPLAY + "/LevelSlider",
        "levelTextObject": GAMEPLAY + "/Level",
        "levelEndPowerText": GAMEPLAY + "/Power",
        "levelText": GAMEPLAY + "/Level/Text",
        "collectable": GAMEPLAY + "/Money",
        "economyButton": GAMEPLAY + "/Economy",
        "collectableText": GAMEPLAY + "/Money/Text",
        "sessionCurrency": "SessionCurrency",
        "slidePoint": GAMEPLAY + "/Money/Icon",
        "collectableCounter": GAMEPLAY + "/Counter",
        "collectableCounterText": GAMEPLAY + "/Counter/Text",
        "collectableCounterImage": GAMEPLAY + "/Counter/Coin",
        "openLevelSlider": True,
        "openLevelText": False,
        "showRetryButton": True,
        "showPauseButton": True,
        "activateCollectable": True,
    }
    return {"name": "ClickerCanvas", "components": [
        # Under the shared canvas, so its counters, pause and retry take their presses first.
        {"type": "Canvas", "referenceResolution": [540, 960], "matchWidthOrHeight": 0, "sortingOrder": -1},
        rect((0, 0), (1, 1))],
        "children": [{"name": "Panel", "components": [rect((0, 0), (1, 1)), panel], "children": [
            {"name": "TapArea", "components": [
                rect((0, 0), (1, 1)),
                {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
                {"type": "Button"}]},
            text("Goal", "MAKE A BALL OF " + target.upper(), (0.5, 1), (0.5, 1), (0, -185), (460, 44), 34,
                 "#ffe066"),
            text("Hint", "TAP ANYWHERE TO JUMP FASTER", (0.5, 0), (0.5, 0), (0, 222), (460, 34), 24),
            buy_button("AddBall", "AddBallUpgradeButtonController", "AddBall", "ADD BALL", -115),
            buy_button("MergeBall", "MergeBallUpgradeButtonController", "MergeBall", "MERGE", 115),
        ]}]}


def level(number):
    target = TARGETS[number]
    homes = [{"name": "Home%d" % (i + 1), "transform": {"position": [-2.0 + 0.5 * i, 0.2, 0],
                                                        "scale": [0.42, 0.06, 0.42]},
              "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "color": "#d9dee8"}]}
             for i in range(10)]
    return {"objects": [
        {"name": "Game", "components": [
            {"type": "AudioSource"},
            {"type": "MergeClickerGameController",
             "sessionCurrency": "SessionCurrency",
             "totalCurrency": "TotalCurrency",
             "audioSource": "Game",
             "passLevel": True,
             "collectableImagePrefab": {"template": "CoinImage"},
             "buttonClick": "ButtonClick",
             "levelEnd": "LevelEnd",
             "collectableSound": "CollectableSound",
             "ballPrefab": {"template": "Ball"},
             "addBallVariable": "AddBall",
             "mergeBallVariable": "MergeBall",
             "incomeVariable": "Income",
             "payoutPop": {"template": "PayoutPop"},
             "gameSpeed": 4,
             "screenPressedSound": "ScreenPressed",
             "landingIncome": [1, 3, 9, 27, 81],
             "targetBallLevel": target,
             "levelCompleteDelay": 1,
             "payRaise": "MergeClickerPayRaise",
             "priceRaise": "MergeClickerPriceRaise"}]},
        {"name": "Remote", "components": [{"type": "RemoteVariables"}]},
        {"name": "Sound", "components": [{"type": "AudioController", "audioSourcePrefab": {"template": "SoundSource"}}]},
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": [0.25, 2.4, -12], "rotation": [5, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 45, "backgroundColor": "#9fd3f0"}]},
        {"name": "Stage", "children": [
            {"name": "Floor", "transform": {"position": [0.25, -0.25, -2], "scale": [30, 0.5, 30]},
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#8fb36b"}]},
            {"name": "Shelf", "transform": {"position": [0.25, 0.08, 0], "scale": [5.6, 0.18, 0.8]},
             "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox", "color": "#6d4c2f"}]},
            {"name": "Homes", "children": homes},
        ]},
        {"template": "GameCanvas", "name": "Canvas", "fields": [
            {"type": "PanelManager", "_panels": [
                "Canvas/SafeArea/StartPanel", PANEL, "Canvas/SafeArea/LevelCompletedPanel",
                "Canvas/SafeArea/GameOverPanel", "Canvas/SafeArea/PausePanel", "Canvas/SafeArea/SettingsPanel",
                "Canvas/SafeArea/TutorialPanel", "Canvas/SafeArea/UpgradePanel", "Canvas/RecordingPanel"]},
            # The start panel sells one lasting upgrade, INCOME, on the shared panel's middle button.
            {"type": "UpgradePanel", "object": "SafeArea/UpgradePanel", "upgradePanelShownPanels": 1},
            {"type": "UpgradeButtonController", "object": UPGRADES + "/FireRateButton", "upgradeButtonShownPanels": 0},
            {"type": "UpgradeButtonController", "object": UPGRADES + "/RangeButton", "upgradeVar": "Income",
             "upgradeButtonShownPanels": 1},
            {"type": "Image", "object": UPGRADES + "/RangeButton/Icon", "sprite": "coin"},
            # Over the sky, clear of the shelf and of TAP TO PLAY.
            {"type": "RectTransform", "object": UPGRADES + "/RangeButton", "anchoredPosition": [0, 640]},
            {"type": "UpgradeButtonController", "object": UPGRADES + "/CapacityButton", "upgradeButtonShownPanels": 0},
            {"type": "VariablesData", "object": "SafeArea/DeveloperPage",
             "Variables": ["AddBall", "MergeBall", "Income", "TotalCurrency", "SessionCurrency", "MergeClickerPayRaise",
                           "MergeClickerPriceRaise"]},
            # Quick taps on MERGE as the level ends must not press NEXT, nor then the start area.
            {"type": "StartPanel", "object": "SafeArea/StartPanel", "xpSlider": None, "ignorePressesFor": 0.5},
            dict(LEVEL_COMPLETED_WITHOUT_UNLOCKS, ignorePressesFor=0.5)]},
        clicker_canvas(target),
    ]}


def main():
    for number in TARGETS:
        with open(os.path.join(SCENES, "level%d.json" % number), "w") as f:
            json.dump(level(number), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
