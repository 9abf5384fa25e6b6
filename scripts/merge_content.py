"""What the merge modes' content generators (runner_merge_content.py, merge_gate_content.py) build
alike: the user-interface pieces of a preparation screen, a grid of slots, the game object, the
track, the cameras, the runner's body and the scenes that are no levels."""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GATE = os.path.join(ROOT, "content", "modes", "runner_gate")


def write(out, path, data):
    full = os.path.join(out, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def text(value, size, color="#ffffff"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": True, "alignment": "Center",
            "raycastTarget": False, "autoSize": True, "fontSizeMin": 10, "fontSizeMax": size}


def mesh(name, color, position=(0, 0, 0), scale=(1, 1, 1), kind="Named", rotation=None):
    t = {"position": list(position), "scale": list(scale)}
    if rotation:
        t["rotation"] = list(rotation)
    r = {"type": "MeshRenderer", "mesh": kind, "color": color}
    if kind == "Named":
        r["meshName"] = name
    return {"name": name if kind == "Named" else kind, "transform": t, "components": [r]}


def button(name, pos, size, color, label, extra=None, children=None):
    comps = [rect((0.5, 0), pos, size), {"type": "Image", "color": color, "raycastTarget": True, "sprite": "button"},
             {"type": "Button"}]
    if extra:
        comps.append(extra)
    return {"name": name, "components": comps,
            "children": [{"name": "Name", "components": [rect((0.5, 1), (0, -24), (size[0] - 12, 34)), text(label, 26)]}]
            + (children or [])}


def buy_button(name, pos, width, label, controller, upgrade, more=None):
    """A button of the preparation screen's controls that buys a piece: CONTROLLER with its upgrade
    UPGRADE and its texts, MORE of its fields."""
    base = "PrepCanvas/Controls/" + name
    extra = dict({"type": controller, "upgradeVar": upgrade, "buttonNameLabel": base + "/Name",
                  "buttonLevelText": base + "/Level", "buttonPriceText": base + "/Price"}, **(more or {}))
    return button(name, pos, (width, 120), "#2b3245", label, extra, [
        {"name": "Level", "components": [rect((0.5, 0), (0, 62), (width - 20, 28)), text("LEVEL 1", 20)]},
        {"name": "Price", "components": [rect((0.5, 0), (0, 26), (width - 20, 34)), text("0", 28, "#ffe066")]}])


def prep_canvas(buttons, hint):
    """The preparation screen's own canvas: BUTTONS along the bottom, HINT over them."""
    controls = {"name": "Controls", "components": [fill()], "children": buttons + [
        {"name": "Hint", "components": [rect((0.5, 0), (0, 205), (500, 44)), text(hint, 22)]}]}
    return {"name": "PrepCanvas", "components": [
        {"type": "Canvas", "referenceResolution": [540, 960], "matchWidthOrHeight": 0}, fill()],
        "children": [controls]}


def grid(columns, rows, spacing, middle_z, middle_row, scale, holder, gate_scale, lift, tile):
    """The slots of a merge grid, named 01, 02, ... row by row from the back, under a parent at
    MIDDLE_Z scaled by SCALE (so a piece's local scale on a slot is GATE_SCALE), each with a HOLDER
    component a piece lies LIFT above; and the grid's tiles of size TILE. Returns (slots, tiles,
    world positions)."""
    slots, tiles, positions = [], [], []
    for i in range(columns * rows):
        column, row = i % columns, i // columns
        x, z = -(columns - 1) * spacing / 2 + column * spacing, middle_z + (middle_row - row) * spacing
        positions.append((x, z))
        slots.append({"name": "%02d" % (i + 1), "tag": "Holder",
                      "transform": {"position": [x / scale, 0, (z - middle_z) / scale]},
                      "components": [
                          {"type": "BoxCollider", "isTrigger": True, "size": [150, 20, 150], "center": [0, 0, 0]},
                          {"type": holder, "holderType": "mergeArea",
                           "localPosition": [0, lift, 0], "gateScale": gate_scale}]})
        tiles.append({"name": "Tile%02d" % (i + 1), "transform": {"position": [x, -0.08, z], "scale": [tile, 0.12, tile]},
                      "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "RoundedBox",
                                      "color": "#5c6b8a"}]})
    return slots, tiles, positions


def game_object(controller, **fields):
    """The level's game controller CONTROLLER, with the shared references and FIELDS of its own."""
    return {"name": "Game", "components": [{"type": "AudioSource"}, dict({
        "type": controller, "sessionCurrency": "SessionCurrency", "totalCurrency": "TotalCurrency",
        "audioSource": "Game", "passLevel": True, "collectableImagePrefab": {"template": "CoinImage"},
        "xpImagePrefab": {"template": "XPImage"}, "fireRateVariable": "FireRate", "rangeVariable": "Range",
        "capacityVariable": "Capacity", "buttonClick": "ButtonClick", "levelEnd": "LevelEnd",
        "collectableSound": "CollectableSound", "obstacleSound": "ObstacleSound"}, **fields)]}


def services():
    return [{"name": "Remote", "components": [{"type": "RemoteVariables"}]},
            {"name": "Sound", "components": [{"type": "AudioController",
                                              "audioSourcePrefab": {"template": "SoundSource"}}]}]


def track(points, road_start, road_end, half_width, length, more=None):
    """The spline through POINTS, the road from ROAD_START to ROAD_END between two edges HALF_WIDTH
    from the middle, MORE pieces, and the ground under a track of LENGTH."""
    middle, extent = (road_start + road_end) / 2, road_end - road_start
    return {"name": "Track", "components": [{"type": "Spline", "points": points}], "children": [
        {"name": "Road", "transform": {"position": [0, -0.1, middle], "scale": [2 * half_width, 0.2, extent]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#8a93a6"}]},
        {"name": "EdgeLeft", "transform": {"position": [-half_width - 0.2, 0.05, middle], "scale": [0.4, 0.3, extent]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#f2f2f2"}]},
        {"name": "EdgeRight", "transform": {"position": [half_width + 0.2, 0.05, middle], "scale": [0.4, 0.3, extent]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#f2f2f2"}]}] + (more or []) + [
        {"name": "Ground", "transform": {"position": [0, -0.4, length / 2 - 20], "scale": [160, 0.2, length + 120]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "color": "#7fc8a9"}]}]}


def cameras(prep_view, more=None):
    """The main camera and the preparation camera at PREP_VIEW, the runner's camera shown by the
    run, and MORE cameras."""
    return {"name": "Cameras", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": copy.deepcopy(prep_view),
         "components": [{"type": "Camera", "fieldOfView": 60, "backgroundColor": "#9fd3f0"}]},
        {"name": "PrepCam", "transform": copy.deepcopy(prep_view),
         "components": [{"type": "VirtualCamera", "priority": 10, "fieldOfView": 60}]},
        {"name": "RunCam", "active": False, "transform": {"position": [0, 7, -8], "rotation": [25, 0, 0]},
         "components": [{"type": "VirtualCamera", "priority": 20, "fieldOfView": 60, "follow": "RunnerRig/Runner",
                         "followOffset": [0, 6.5, -8], "lookAt": "RunnerRig/Runner", "lookAtOffset": [0, 1, 9]}]}]
        + (more or [])}


def canvas(tuning):
    """The shared panels, without what only the main game has: the start panel's upgrades (a merge
    mode buys its pieces instead), the gun's progress bars and the completed panel's unlock ring;
    the developer page lists TUNING, the mode's own assets and the shared ones it uses."""
    return {"template": "GameCanvas", "name": "Canvas", "fields": [
        {"type": "UpgradePanel", "object": "SafeArea/UpgradePanel", "upgradePanelShownPanels": 0},
        {"type": "VariablesData", "object": "SafeArea/DeveloperPage", "Variables": tuning},
        {"type": "StartPanel", "object": "SafeArea/StartPanel", "xpSlider": None},
        {"type": "GamePlayPanel", "object": "SafeArea/GameplayPanel", "secondSlider": None},
        LEVEL_COMPLETED_WITHOUT_UNLOCKS]}


# The completed panel of a mode: nothing unlocks in a mode, so no unlock ring.
LEVEL_COMPLETED_WITHOUT_UNLOCKS = {"type": "LevelCompletedPanel", "object": "SafeArea/LevelCompletedPanel",
                                   "openLevelEndProgressSlider": False}


def runner_rig():
    return {"name": "RunnerRig", "components": [{"type": "SplineFollower", "spline": "Track", "followSpeed": 0}],
            "children": [{"template": "Runner", "name": "Runner"}]}


def runner_body():
    """A copy of the runner-gate runner's body (legs, torso, arms, head)."""
    with open(os.path.join(GATE, "templates", "Runner.json")) as f:
        body = next(c for c in json.load(f)["object"]["children"] if c["name"] == "Body")
    return copy.deepcopy(body)


def runner_components():
    """What every merge mode's runner has besides its controller: the stick figure's walk, and the
    body that meets triggers."""
    return [
        {"type": "Animator"},
        {"type": "StickFigureAnimation", "body": "Runner/Body", "legLeft": "Runner/Body/HipLeft",
         "legRight": "Runner/Body/HipRight", "torso": "Runner/Body/Torso",
         "armLeft": "Runner/Body/Torso/ShoulderLeft", "armRight": "Runner/Body/Torso/ShoulderRight",
         "head": "Runner/Body/Torso/Neck", "holdsGun": False, "leanAngle": 4, "strideAngle": 40,
         "armSwingAngle": 45, "cyclesPerUnit": 0.25},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.45, "height": 2.0, "center": [0, 1, 0]}]


def non_level_scenes(out, title):
    """The loader (the runner-gate mode's, titled TITLE), Scene2 and the build list."""
    with open(os.path.join(GATE, "scenes", "loader.json")) as f:
        scene = json.load(f)
    for o in scene["objects"]:
        for c in o.get("children", []):
            for comp in c.get("components", []):
                if comp.get("type") == "Text" and comp.get("text") == "RUNNER GATE":
                    comp["text"] = title
    write(out, "scenes/loader.json", scene)
    write(out, "scenes/scene2.json", {"objects": [{"name": "Main Camera", "tag": "MainCamera",
                                                   "components": [{"type": "Camera", "backgroundColor": "#2b3245"}]}]})
    write(out, "build.json", {"base": "../..", "scenes": [
        {"name": "Loader", "file": "scenes/loader.json"},
        {"name": "Level 1", "file": "scenes/level1.json"},
        {"name": "Level 2", "file": "scenes/level2.json"},
        {"name": "Level 3", "file": "scenes/level3.json"},
        {"name": "Scene2", "file": "scenes/scene2.json"}],
        "layers": {"Player": 8, "LayerGate": 9, "SandMoneyBox": 12, "EndGameObject": 13}})
