#!/usr/bin/env python3
"""Writes the authored level data under assets/: the item pictures (sprites), the item lists, the face textures,
the skin and backdrop materials, the pose profiles, the level data catalog and the 60 level templates with their
fantasy variants.

The list sizes follow the shop's catalog (assets/Shop/ShopCatalog.json), so every item with a lock flag has a
picture and the other way round. The output is deterministic; run it again after changing either side:

    python3 tools/make_level_data.py
"""

import colorsys
import json
import os
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
LEVEL_COUNT = 60

# Enumeration values as the game stores them.
ENTREE = {
    "MessyHair": 0, "MessyFace": 1, "DirtyBody": 2, "DirtyDress": 3, "FixHead": 4, "FixRightArm": 5,
    "FixLeftArm": 6, "FixLeftLeg": 7, "FixRightLeg": 8, "BodyPaint": 9, "HairDye": 10, "NewMakeup": 11,
    "CombHair": 12, "EyeShadowOnly": 13, "EyeLashOnly": 14, "EyeBrowOnly": 15, "EyeBallOnly": 16,
    "LipPaintOnly": 17, "FakeEyelashOnly": 18, "FixRightUpperArm": 19, "FixRightForeArm": 20,
    "FixLeftUpperArm": 21, "FixLeftForeArm": 22, "FixRightUpperLeg": 23, "FixRightLowerLeg": 24,
    "FixLeftUpperLeg": 25, "FixLeftLowerLeg": 26,
}
CUSTOMIZE = {"Hair": 1, "Top": 4, "Shoe": 9, "Jewelry": 10, "DollHouse": 23}
ORDER = {
    "Hair": 0, "Outfit": 1, "Shoes": 2, "Jewelry": 3, "EyeShadow": 4, "EyeLash": 5, "EyeBrow": 6, "EyeBall": 7,
    "LipPaint": 8, "HairDye": 9, "BodyPaint": 10, "Custom": 11, "Bonus": 12, "FakeEyelash": 14,
}
THEMES = [1, 2, 3, 4]  # Casual, Dating, Evening, School
IDLE_THEMES = ["DollHouse", "Beach", "Camp", "Wedding"]
POSE_COUNT = 11

# ------------------------------------------------------------------------------------------------ writing


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=2, ensure_ascii=False)
        out.write("\n")


def color(r, g, b, a=1.0):
    return {"r": round(r, 4), "g": round(g, 4), "b": round(b, 4), "a": round(a, 4)}


def hue_color(hue, saturation=0.55, value=0.9):
    r, g, b = colorsys.hsv_to_rgb(hue % 1.0, saturation, value)
    return color(r, g, b)


def vec3(x, y, z):
    return {"x": round(x, 4), "y": round(y, 4), "z": round(z, 4)}


PATTERNS = ["solid", "stripes", "dots", "checker"]

# ------------------------------------------------------------------------------------------------ sprites


def sprite_list(folder, base_name, count, hue, size=128):
    """Writes `count` sprites and answers their paths in item order."""
    paths = []
    for i in range(count):
        name = f"{base_name} {i + 1}"
        path = f"Sprites/{folder}/{name}"
        write(path, {
            "name": name,
            "size": {"x": size, "y": size},
            "tint": hue_color(hue + i * 0.61803, 0.45 + 0.1 * (i % 4), 0.95 - 0.05 * (i % 3)),
            "pattern": PATTERNS[i % len(PATTERNS)],
        })
        paths.append(path)
    return paths


def lengths(locked, key):
    return len(locked.get(key, []))


def main_item_list(catalog):
    locked = catalog["itemLockedList"]
    rooms = catalog["dollHouseList"]["roomData"]
    lists = {
        "skinToneList": sprite_list("Skin", "Skin Tone", 6, 0.07),
        "hairList": sprite_list("Hair", "Hair", lengths(locked, "hairLockedList"), 0.02),
        "faceList": sprite_list("Face", "Face", lengths(locked, "faceLockedList"), 0.9),
        "jacketList": sprite_list("Jacket", "Jacket", 4, 0.6),
        "topList": sprite_list("Top", "Top", lengths(locked, "topLockedList"), 0.3),
        "bottomList": sprite_list("Bottom", "Bottom", 6, 0.55),
        "TB_beltList": sprite_list("Top Belt", "Top Belt", 3, 0.1),
        "dressList": sprite_list("Dress", "Dress", 6, 0.8),
        "dress_beltList": sprite_list("Dress Belt", "Dress Belt", 3, 0.12),
        "shoeList": sprite_list("Shoe", "Shoe", lengths(locked, "shoeLockedList"), 0.7),
        "jewelryList": sprite_list("Jewelry", "Jewelry", lengths(locked, "jewelryLockedList"), 0.15),
        "accessoryList": sprite_list("Accessory", "Accessory", 6, 0.45),
        "LeftarmsList": sprite_list("Limbs", "Left Arm", 4, 0.05),
        "RightarmsList": sprite_list("Limbs", "Right Arm", 4, 0.06),
        "RightlegsList": sprite_list("Limbs", "Right Leg", 4, 0.07),
        "LeftlegsList": sprite_list("Limbs", "Left Leg", 4, 0.08),
        "bodyPaintList": sprite_list("Body Paint", "Body Paint", lengths(locked, "bodyPaintLockedList"), 0.5),
        "bodyPaintIndicatorList": sprite_list("Body Paint", "Body Paint Indicator",
                                              lengths(locked, "bodyPaintLockedList"), 0.5, 64),
        "eyeShadowList": sprite_list("Eye Shadow", "Eye Shadow", lengths(locked, "eyeShadowLockedList"), 0.75),
        "eyeLashList": sprite_list("Eye Lash", "Eye Lash", lengths(locked, "eyeLashLockedList"), 0.0),
        "eyeBrowList": sprite_list("Eye Brow", "Eye Brow", lengths(locked, "eyeBrowLockedList"), 0.08),
        "eyeballList": sprite_list("Eye Ball", "Eye Ball", lengths(locked, "eyeballLockedList"), 0.58),
        "lipPaintList": sprite_list("Lip Paint", "Lip Paint", lengths(locked, "lipPaintLockedList"), 0.97),
        "fakeEyelashList": sprite_list("Fake Eyelash", "Fake Eyelash", lengths(locked, "fakeEyelashLockedList"), 0.7),
        "dollBoxList": sprite_list("Doll Box", "Doll Box", lengths(locked, "dollBoxLockedList"), 0.85),
        "hairColorList": sprite_list("Colors/Hair", "Hair Color", 8, 0.04, 64),
        "jacketColorList": sprite_list("Colors/Jacket", "Jacket Color", 4, 0.6, 64),
        "topColorList": sprite_list("Colors/Top", "Top Color", lengths(locked, "topColorLockedList"), 0.33, 64),
        "bottomColorList": sprite_list("Colors/Bottom", "Bottom Color", 4, 0.55, 64),
        "dressColorList": sprite_list("Colors/Dress", "Dress Color", 4, 0.8, 64),
        "hairDyeColorList": sprite_list("Colors/Hair Dye", "Hair Dye", lengths(locked, "hairDyeColorLockedList"),
                                        0.9, 64),
    }
    lists["roomSpriteList"] = [
        {"name": theme["name"],
         "roomItemList": sprite_list(f"Rooms/{theme['name']}", "Room Item",
                                     len(theme["data"][0]["itemList"]) if theme["data"] else 0, 0.1 * t)}
        for t, theme in enumerate(rooms)
    ]
    write("Items/ItemSprites", lists)
    return lists


def fantasy_item_list(catalog):
    locked = catalog["fantasyLockedList"]
    kinds = [
        ("hairList", "Hair", "hairLockedList", 0.75),
        ("faceList", "Face", "faceLockedList", 0.85),
        ("topList", "Top", "topLockedList", 0.65),
        ("shoeList", "Shoe", "shoeLockedList", 0.55),
        ("jewelryList", "Jewelry", "jewelryLockedList", 0.18),
        ("bodyPaintList", "Body Paint", "bodyPaintLockedList", 0.45),
        ("bodyPaintIndicatorList", "Body Paint Indicator", "bodyPaintLockedList", 0.45),
        ("topColorList", "Top Color", "topColorLockedList", 0.35),
        ("dollBoxList", "Doll Box", "dollBoxLockedList", 0.92),
    ]
    lists = {}
    for field, name, key, hue in kinds:
        lists[field] = sprite_list(f"Fantasy/{name}", f"Fantasy {name}", lengths(locked, key), hue)
    write("Items/FantasySpriteData", lists)
    return lists


def revenge_sprite_list(catalog):
    locked = catalog["revengeItemList"]
    kinds = [
        ("revengeEyeShadowList", "Eye Shadow", "eyeShadowLockedList"),
        ("revengeEyeBrowList", "Eye Brow", "eyeBrowLockedList"),
        ("revengeLipPaintList", "Lip Paint", "lipPaintLockedList"),
        ("revengeGirlOutfitList", "Girl Outfit", "outfitLockedList"),
        ("revengeGirlHairList", "Girl Hair", "hairLockedList"),
        ("revengeGirlJewelryList", "Girl Jewelry", "jewelryLockedList"),
        ("revengeGirlShoeList", "Girl Shoe", "shoeLockedList"),
        ("revengeMaleOutfitList", "Male Outfit", "maleOutfitLockedList"),
        ("revengeMaleHairList", "Male Hair", "maleHairLockedList"),
        ("revengeMaleJewelryList", "Male Jewelry", "maleJewelryLockedList"),
        ("revengeMaleShoeList", "Male Shoe", "maleShoeLockedList"),
    ]
    lists = {}
    for i, (field, name, key) in enumerate(kinds):
        lists[field] = sprite_list(f"Revenge/{name}", f"Revenge {name}", lengths(locked, key), 0.09 * i)
    write("Items/RevengeSpriteList", lists)
    return lists


def order_bubbles():
    paths = {}
    for i, kind in enumerate(k for k in ORDER):
        name = f"{kind} Order"
        path = f"Sprites/Orders/{name}"
        write(path, {"name": name, "size": {"x": 96, "y": 96}, "tint": hue_color(i * 0.07, 0.3, 1.0),
                     "pattern": "solid"})
        paths[kind] = path
    return paths

# ------------------------------------------------------------------------------------------------ textures, materials


def textures():
    faces = {
        "startEyeShadow": ("Eye Shadow", 4, 0.75),
        "startEyeLash": ("Eye Lash", 3, 0.0),
        "startEyeBrow": ("Eye Brow", 3, 0.08),
        "startLipPaint": ("Lip Paint", 4, 0.97),
        "startLeftEyeTex": ("Left Eye", 3, 0.58),
        "startRightEyeTex": ("Right Eye", 3, 0.58),
    }
    made = {}
    for field, (name, count, hue) in faces.items():
        made[field] = []
        for i in range(count):
            path = f"Textures/Face/{name} {i + 1}"
            write(path, {"name": f"{name} {i + 1}", "width": 128, "height": 128,
                         "tint": hue_color(hue + 0.05 * i, 0.5, 0.85), "pattern": PATTERNS[i % len(PATTERNS)]})
            made[field].append(path)
    write("Textures/Body/Skin Base", {"name": "Skin Base", "width": 256, "height": 256,
                                      "tint": color(1.0, 1.0, 1.0), "pattern": "solid"})
    write("Textures/Backdrop/Backdrop Pattern", {"name": "Backdrop Pattern", "width": 256, "height": 256,
                                                 "tint": color(0.95, 0.9, 1.0), "pattern": "dots"})
    return made


SKIN_TONES = [(1.0, 0.87, 0.77), (0.96, 0.8, 0.69), (0.87, 0.68, 0.54), (0.76, 0.57, 0.42), (0.6, 0.43, 0.3),
              (0.45, 0.31, 0.22)]


def materials():
    skins = []
    for i, (r, g, b) in enumerate(SKIN_TONES):
        path = f"Materials/Skin/Skin Tone {i + 1}"
        write(path, {"name": f"Skin Tone {i + 1}", "shader": "Lit", "color": color(r, g, b),
                     "mainTexture": "Textures/Body/Skin Base"})
        skins.append(path)
    backdrops = []
    for i in range(4):
        path = f"Materials/Backdrop/Backdrop {i + 1}"
        write(path, {"name": f"Backdrop {i + 1}", "shader": "Unlit", "color": hue_color(0.12 + 0.2 * i, 0.25, 1.0),
                     "mainTexture": "Textures/Backdrop/Backdrop Pattern" if i % 2 else None})
        backdrops.append(path)
    return skins, backdrops

# ------------------------------------------------------------------------------------------------ poses


def poses():
    profiles, body_parts = [], []
    for n in range(1, POSE_COUNT + 1):
        path = f"Poses/Pose Profiles/Pose {n}"
        steps = 1 + n % 3
        write(path, {"poseData": [
            {"animationName": f"Pose{n}" if s == 0 else f"Pose{n}_{s + 1}",
             "sliderStartPos": vec3(-1.2, -3.0 + 0.1 * s, 0.0),
             "sliderEndPos": vec3(1.2, -3.0 + 0.1 * s, 0.0),
             "quickFinishValue": round(0.8 + 0.05 * (n % 3), 3)}
            for s in range(steps)]})
        profiles.append(path)

        angle = 10.0 + 4.0 * n
        path = f"Poses/Body Parts/Pose {n}"

        def sliders(side):
            return [{"sliderStartPos": vec3(side * 0.6, 1.0 - 0.4 * b, 0.0),
                     "sliderEndPos": vec3(side * 1.4, 1.0 - 0.4 * b, 0.0),
                     "quickFinishValue": 0.85} for b in range(2)]

        write(path, {
            "bodyPartsOffset": {
                "headRotationOffset": round(25.0 + 2.0 * n, 2),
                "rightUpperArmRotationOffset": vec3(0.0, 0.0, -angle),
                "rightForeArmRotationOffset": vec3(0.0, -angle * 0.5, 0.0),
                "leftUpperArmRotationOffset": vec3(0.0, 0.0, angle),
                "leftForeArmRotationOffset": vec3(0.0, angle * 0.5, 0.0),
                "rightUpperLegRotationOffset": vec3(angle * 0.6, 0.0, 0.0),
                "rightLowerLegRotationOffset": vec3(-angle * 0.4, 0.0, 0.0),
                "leftUpperLegRotationOffset": vec3(angle * 0.6, 0.0, 0.0),
                "leftLowerLegRotationOffset": vec3(-angle * 0.4, 0.0, 0.0),
                "onlyRightUpperArmRotationOffset": round(angle, 2),
                "onlyRightForeArmRotationOffset": round(angle * 0.8, 2),
                "onlyLeftUpperArmRotationOffset": round(-angle, 2),
                "onlyLeftForeArmRotationOffset": round(-angle * 0.8, 2),
                "onlyRightUpperLegRotationOffset": round(angle * 0.5, 2),
                "onlyRightLowerLegRotationOffset": round(angle * 0.4, 2),
                "onlyLeftUpperLegRotationOffset": round(-angle * 0.5, 2),
                "onlyLeftLowerLegRotationOffset": round(-angle * 0.4, 2),
            },
            "rightArmSliderPoseData": sliders(1),
            "leftArmSliderPoseData": sliders(-1),
            "rightLegSliderPoseData": sliders(1),
            "leftLegSliderPoseData": sliders(-1),
        })
        body_parts.append(path)
    return profiles, body_parts

# ------------------------------------------------------------------------------------------------ unlocks

# (first level number, last level number, kind, item index or idle theme)
UNLOCKS = [
    (1, 3, "Hair", 4), (4, 6, "Top", 4), (7, 9, "DollHouse", 1), (10, 13, "Shoe", 3), (14, 17, "Jewelry", 3),
    (18, 22, "DollHouse", 2), (23, 27, "Hair", 8), (28, 32, "Top", 8), (33, 38, "DollHouse", 3),
    (39, 44, "Shoe", 7), (45, 50, "Jewelry", 7), (51, 60, "Hair", 12),
]
UNLOCK_LIST = {"Hair": "hairList", "Top": "topList", "Shoe": "shoeList", "Jewelry": "jewelryList"}


def unlock_table(items):
    locked_art = {}
    for kind in list(UNLOCK_LIST) + ["Idle"]:
        path = f"Sprites/Unlocks/Locked {kind}"
        write(path, {"name": f"Locked {kind}", "size": {"x": 128, "y": 128}, "tint": color(0.35, 0.35, 0.4),
                     "pattern": "solid"})
        locked_art[kind] = path
    idle_art = sprite_list("Unlocks/Idle", "Idle Location", len(IDLE_THEMES), 0.2)
    table = []
    for first, last, kind, which in UNLOCKS:
        entry = {"startLevel": first, "endLevel": last, "unlockableData": [], "idleItemUnlockableData": []}
        if kind == "DollHouse":
            entry["unlockableData"].append({
                "itemToBeUnlockedSprite": locked_art["Idle"], "unlockedItemSprite": idle_art[which],
                "unlockType": CUSTOMIZE["DollHouse"], "unlockTypeName": f"{IDLE_THEMES[which]} Location"})
            entry["idleItemUnlockableData"].append({
                "unlockedItemSprite": idle_art[which], "themeType": which, "itemName": "Location"})
        else:
            entry["unlockableData"].append({
                "itemToBeUnlockedSprite": locked_art[kind], "unlockedItemSprite": items[UNLOCK_LIST[kind]][which],
                "unlockType": CUSTOMIZE[kind], "unlockTypeName": f"New {kind}"})
        table.append(entry)
    return table

# ------------------------------------------------------------------------------------------------ levels

# Stages that the first levels may use; later levels draw from the whole pool.
EARLY_STAGES = ["DirtyDress", "DirtyBody", "MessyHair"]
STAGE_CYCLE = [
    "DirtyDress", "MessyHair", "DirtyBody", "MessyFace", "CombHair", "EyeShadowOnly", "FixRightArm", "LipPaintOnly",
    "HairDye", "DirtyDress", "FixLeftLeg", "EyeLashOnly", "BodyPaint", "MessyHair", "NewMakeup", "FixHead",
    "EyeBrowOnly", "DirtyBody", "FixRightUpperArm", "EyeBallOnly", "CombHair", "FakeEyelashOnly", "FixLeftForeArm",
    "HairDye", "MessyFace", "FixRightLeg", "BodyPaint", "FixLeftUpperLeg", "NewMakeup", "FixLeftArm",
    "FixRightLowerLeg", "EyeShadowOnly",
]
# Which stage lets a level check an order kind.
ORDER_NEEDS_STAGE = {
    "EyeShadow": {"EyeShadowOnly", "NewMakeup"}, "EyeLash": {"EyeLashOnly", "NewMakeup"},
    "EyeBrow": {"EyeBrowOnly", "NewMakeup"}, "EyeBall": {"EyeBallOnly", "NewMakeup"},
    "LipPaint": {"LipPaintOnly", "NewMakeup"}, "HairDye": {"HairDye"}, "BodyPaint": {"BodyPaint"},
    "FakeEyelash": {"FakeEyelashOnly"},
}
ORDER_NEEDS_STEP = {"Hair": "Hair", "Outfit": "Top", "Shoes": "Shoe", "Jewelry": "Jewelry"}
ORDER_LIST = {
    "Hair": "hairList", "Outfit": "topList", "Shoes": "shoeList", "Jewelry": "jewelryList",
    "EyeShadow": "eyeShadowList", "EyeLash": "eyeLashList", "EyeBrow": "eyeBrowList", "EyeBall": "eyeballList",
    "LipPaint": "lipPaintList", "HairDye": "hairDyeColorList", "BodyPaint": "bodyPaintList",
    "FakeEyelash": "fakeEyelashList",
}

BONUS_LEVELS = {8: 0, 20: 1, 36: 2, 52: 0}
REVENGE_LEVELS = {12: 0, 30: 2, 44: 3, 56: 4}
CHALLENGE_LEVELS = {16: 0, 40: 1, 58: 0}
AUCTION_LEVELS = {10, 25, 34, 47}
NARRATIVE_LEVELS = {14: 0, 28: 1, 42: 2, 54: 3}
FANTASY_LEVELS = set(range(5, LEVEL_COUNT + 1, 5))


def stage_count(number):
    if number <= 2:
        return 1
    if number <= 5:
        return 2
    if number <= 20:
        return 2 + number % 2
    if number <= 40:
        return 3 + number % 2
    return 4 + number % 2


def customize_steps(number):
    if number == 1:
        return ["Hair", "Top"]
    if number <= 5:
        return ["Hair", "Top", "Shoe"]
    if number <= 12:
        return [["Hair", "Top", "Shoe"], ["Top", "Shoe", "Jewelry"], ["Hair", "Top", "Jewelry"]][number % 3]
    return ["Hair", "Top", "Shoe", "Jewelry"]


def stages_of(number):
    count = stage_count(number)
    if number <= 3:
        return [EARLY_STAGES[(number - 1 + i) % len(EARLY_STAGES)] for i in range(count)]
    start = (number * 3) % len(STAGE_CYCLE)
    chosen = []
    i = 0
    while len(chosen) < count:
        stage = STAGE_CYCLE[(start + i) % len(STAGE_CYCLE)]
        if stage not in chosen:
            chosen.append(stage)
        i += 1
    # A broken head is mended before anything is done to the face (the face steps frame the head at rest).
    if "FixHead" in chosen:
        chosen.remove("FixHead")
        chosen.insert(0, "FixHead")
    return chosen


def checkable_orders(stages, steps, fantasy):
    kinds = [kind for kind, step in ORDER_NEEDS_STEP.items() if step in steps]
    for kind, needs in ORDER_NEEDS_STAGE.items():
        if needs & set(stages) and (not fantasy or kind == "BodyPaint"):
            kinds.append(kind)
    return kinds + ["Custom"]


def client_orders(number, stages, steps, fantasy, items, fantasy_items, bubbles):
    if number == 1:
        return [], []
    if number in BONUS_LEVELS and not fantasy:
        count = 2
        kinds = ["Bonus", "Bonus"]
    else:
        count = 1 if fantasy else 2 + number % 2
        pool = checkable_orders(stages, steps, fantasy)
        kinds = [pool[(number * 5 + 3 * c) % len(pool)] for c in range(count)]
    sequence = [(number + 2 * c) % 6 for c in range(count)]
    orders = []
    for c, kind in enumerate(kinds):
        sprite = None
        if kind in ORDER_LIST:
            lists = fantasy_items if fantasy and ORDER_LIST[kind] in fantasy_items else items
            options = lists[ORDER_LIST[kind]]
            sprite = options[(number * 7 + c * 3) % len(options)]
        variations = {
            "dirtyDressIndex": (number + c) % 3 if "DirtyDress" in stages else -1,
            "messyHairIndex": (number + 2 * c) % 3 if "MessyHair" in stages else -1,
            "hairCombModelIndex": (number + c) % 2 if "CombHair" in stages else -1,
            "underwearColor": hue_color(0.6 + 0.13 * (number + c), 0.12, 0.9),
        }
        orders.append({"orderType": ORDER[kind], "orderItemSprite": sprite, "displaySprite": bubbles[kind],
                       "isFantasy": fantasy, "variations": variations})
    return sequence, orders


NARRATIVE_LINES = [
    ("He said my dress was boring.", "Then let's make him speechless!"),
    ("Should I text him first?", "Only if you want to. You set the pace."),
    ("I'm nervous about tonight.", "You'll shine, I promise."),
    ("What if she laughs at me?", "She'll be too busy admiring you."),
    ("I want a whole new look.", "Bold choice. I love it!"),
    ("Do I look okay?", "You look amazing!"),
]


def narrative(index, cycles, choices):
    dialogues = []
    for cycle in range(cycles):
        def choice_list(style, emoji_base):
            out = []
            for c in range(choices):
                line, reply = NARRATIVE_LINES[(index + cycle * 2 + c) % len(NARRATIVE_LINES)]
                out.append({
                    "choiceDialogue": line if style == "basic" else f"({style}) {line}",
                    "choiceEmoji": (emoji_base + c) % 7 + 1,
                    "choiceHandAnimation": 5 + c % 2,
                    "responseDialogue": reply,
                    "responseEmoji": (emoji_base + c + cycle) % 7 + 1,
                    "responseHandAnimation": [2, 3, 4, 7, 8, 9][(c + cycle) % 6],
                })
            return out
        dialogues.append({"basicChoices": choice_list("basic", 0), "punkChoices": choice_list("punk", 2),
                          "coolChoices": choice_list("cool", 4)})
    return {"narrativeIndex": index, "dialogues": dialogues, "partnerIndex": index % 2}


def level_template(number, fantasy, items, fantasy_items, bubbles, face, skins, backdrops, catalog):
    stages = stages_of(number)
    steps = customize_steps(number)
    sequence, orders = client_orders(number, stages, steps, fantasy, items, fantasy_items, bubbles)
    dressed = fantasy_items if fantasy else items
    narrative_index = None if fantasy else NARRATIVE_LEVELS.get(number)
    narratives = catalog["narrativeItemList"]["normalNarrativeLockedList"]
    narrative_data = {"narrativeIndex": 0, "dialogues": [], "partnerIndex": 0}
    if narrative_index is not None:
        cycles = narratives[narrative_index]["choiceData"]
        narrative_data = narrative(narrative_index, len(cycles), len(cycles[0]["basicChoicesLockedList"]))
    fixes = [s for s in stages if s.startswith("Fix")]
    reward = 100 + 10 * number + (50 if fantasy else 0)
    mode = not fantasy
    return {
        "themeType": THEMES[number % len(THEMES)],
        "showClients": number > 1,
        "disableNextClient": fantasy,
        "enableSkipVIPClient": fantasy,
        "clientSequence": sequence,
        "clientOrders": orders,
        "entreeStepsAvailable": [ENTREE[s] for s in stages],
        "getKey": [number % 3 == 0 and i == len(stages) - 1 for i in range(len(stages))],
        "selectPose": (number - 1) % POSE_COUNT,
        "entreeModelData": {
            "messyHairIndex": number % 3, "messyFaceIndex": number % 2, "dirtyDressIndex": number % 3,
            "dirtyBodyIndex": number % 2, "combModelIndex": number % 2, "hairDyeModelIndex": number % 3,
        },
        "bodyPaintIndicatorIndex": number % len(dressed["bodyPaintIndicatorList"]),
        "skipStepByStepCustomize": False,
        "fantasyCustomize": fantasy,
        "customizeSteps": [CUSTOMIZE[s] for s in steps],
        "rewardAmt": reward,
        "failRewardAmt": reward // 2,
        "bonusLevel": mode and number in BONUS_LEVELS,
        "bonusRewardAmt": 400 + 10 * number if mode and number in BONUS_LEVELS else 0,
        "bonusOrderIndex": BONUS_LEVELS.get(number, 0) if mode else 0,
        "isRevengeLevel": mode and number in REVENGE_LEVELS,
        "revengeRewardAmount": 500 + 10 * number if mode and number in REVENGE_LEVELS else 0,
        "revengeType": REVENGE_LEVELS.get(number, 0) if mode else 0,
        "hasAuction": mode and number in AUCTION_LEVELS,
        "hasNarrative": narrative_index is not None,
        "narrativeData": narrative_data,
        "isChallengeLevel": mode and number in CHALLENGE_LEVELS,
        "challengeRewardAmount": 450 + 10 * number if mode and number in CHALLENGE_LEVELS else 0,
        "challengeTheme": CHALLENGE_LEVELS.get(number, 0) if mode else 0,
        "startHair": dressed["hairList"][number % 4],
        "changeDefaultColor": number % 7 == 0,
        "startHairColor": hue_color(0.05 + 0.11 * number, 0.6, 0.55) if number % 7 == 0 else color(0, 0, 0),
        "startEyeShadow": face["startEyeShadow"][number % len(face["startEyeShadow"])],
        "startEyeLash": face["startEyeLash"][number % len(face["startEyeLash"])],
        "startEyeBrow": face["startEyeBrow"][number % len(face["startEyeBrow"])],
        "startLipPaint": face["startLipPaint"][number % len(face["startLipPaint"])],
        "startLeftEyeTex": face["startLeftEyeTex"][number % len(face["startLeftEyeTex"])],
        "startRightEyeTex": face["startRightEyeTex"][number % len(face["startRightEyeTex"])],
        "startSkinTone": skins[number % len(skins)],
        "startTop": dressed["topList"][number % 3],
        "startBottom": items["bottomList"][number % len(items["bottomList"])],
        "startTB_Belt": None,
        "startDress": None,
        "startDress_Belt": None,
        "startShoe": dressed["shoeList"][number % 3],
        "startJewelry": dressed["jewelryList"][number % 3],
        "startAccessory": None,
        "bodyPartsPose": (number + 2) % POSE_COUNT if fixes else 0,
        "backdropFloorColor": hue_color(0.1 * number, 0.15, 0.95),
        "setBackgroundMat": backdrops[number % len(backdrops)],
    }


def main():
    with open(os.path.join(ROOT, "Shop", "ShopCatalog.json"), encoding="utf-8") as source:
        catalog = json.load(source)
    for folder in ["Sprites", "Items", "Textures", "Materials", "Poses", "Level Data"]:
        shutil.rmtree(os.path.join(ROOT, folder), ignore_errors=True)

    items = main_item_list(catalog)
    fantasy_items = fantasy_item_list(catalog)
    revenge_sprite_list(catalog)
    bubbles = order_bubbles()
    face = textures()
    skins, backdrops = materials()
    profiles, body_parts = poses()
    write("Items/LevelDataCatalog", {
        "itemSpriteData": "Items/ItemSprites",
        "fantasySpriteData": "Items/FantasySpriteData",
        "revengeSpritesData": "Items/RevengeSpriteList",
        "moneyInChest": [150, 250, 400],
        "itemUnlocks": unlock_table(items),
        "poseProfiles": profiles,
        "bodyPartsPoseProfiles": body_parts,
    })
    for number in range(1, LEVEL_COUNT + 1):
        write(f"Level Data/Level {number}",
              level_template(number, False, items, fantasy_items, bubbles, face, skins, backdrops, catalog))
        if number in FANTASY_LEVELS:
            write(f"Level Data/Level {number} Fantasy",
                  level_template(number, True, items, fantasy_items, bubbles, face, skins, backdrops, catalog))


if __name__ == "__main__":
    main()
