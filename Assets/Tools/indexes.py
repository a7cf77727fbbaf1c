"""Writes the resource indexes. Each declares all that its screen shows or plays, so any screen can be the first."""

import fnmatch
import itertools
import xml.etree.ElementTree as ET

from Tools import catalog

# For each index: the layout whose resources it declares, and the keys that the code asks for by name.
INDEXES = {
    "MainMenu.xml": ("KW_MAINMENU", ["MainMenu.*"]),
    "Share.xml": (None, ["Theme.*"]),
    "Logining.xml": ("KW_LOGINING", []),
    "Help.xml": ("KW_HELP", []),
    "Register.xml": ("KW_REGISTER", []),
    "Set.xml": ("KW_SET", []),
    "Site.xml": ("KW_SITE", ["Site.*"]),
    "Room.xml": ("KW_ROOM", []),
    "Store.xml": ("KW_STORE", ["Store.*"]),
    "Framework.xml": ("KW_LOADING", []),
    "Game.xml": ("KW_FRAMEWORK", ["Game.*", "GameAni.*", "Cards.*", "MainMenu.GameSound"]),
}
IN_EVERY_INDEX = ["TV.TVFocus"]


def _named_by(framework, layout):
    """The resource keys in the attributes of a layout and of its overlays."""
    return {value for screen in framework if screen.get("Key") == layout for element in screen.iter()
            for name, value in element.attrib.items() if value and (name.startswith("Res") or name == "Effect")}


def _keys(framework, index, also):
    layout, patterns = INDEXES[index]
    known = catalog.pictures.keys() | catalog.sounds.keys()
    keys = _named_by(framework, layout)
    keys |= {key for pattern in [*patterns, *IN_EVERY_INDEX, *also] for key in fnmatch.filter(known, pattern)}
    keys |= {step.sound for key in keys & catalog.pictures.keys() for step in catalog.pictures[key].steps if step.sound}
    if keys - known:
        raise catalog.AssetError(f"{index} needs {', '.join(sorted(keys - known))}, which nothing declares")
    return sorted(keys)


def _wait_times(ticks):
    """A frame stays for one tick or for its wait time plus two, so two ticks take two frames."""
    return [0] * ticks if ticks < 3 else [ticks - 2]


def _animation(key, picture):
    animation = ET.Element("animation", name=key)
    for step in picture.steps:
        for repeat, wait in enumerate(_wait_times(step.ticks)):
            frame = ET.SubElement(animation, "frame", texresname=key, alpha=str(round(255 * step.alpha)),
                                  texrange=",".join(map(str, picture.ranges[step.frame])))
            if wait:
                frame.set("waittime", str(wait))
            if step.scale != 1:
                frame.attrib.update(scalex=f"{step.scale:.3f}", scaley=f"{step.scale:.3f}")
            if step.sound and not repeat:
                frame.set("effect", step.sound)
    return animation


def _group(name, keys, index):
    group = ET.Element("group", name=name)
    for key in keys:
        resname = key.partition(".")[2]
        if key in catalog.sounds:
            ET.SubElement(group, "effect", resname=resname, filename=catalog.sounds[key].file)
        if key in catalog.pictures:
            ET.SubElement(group, "texture", resname=resname, filename=catalog.pictures[key].file)
            ET.SubElement(group, "animate", resname=resname, filename=index)
    return group


def write(framework, target, also=()):
    """An index is a run of top-level elements: its groups, then its animations inline."""
    for index in INDEXES:
        keys = _keys(framework, index, also)
        groups = itertools.groupby(keys, lambda key: key.partition(".")[0])
        elements = [_group(name, members, index) for name, members in groups]
        elements += [_animation(key, catalog.pictures[key]) for key in keys if key in catalog.pictures]
        for element in elements:
            ET.indent(element)
        lines = ['<?xml version="1.0" encoding="utf-8"?>', *(ET.tostring(e, encoding="unicode") for e in elements)]
        (target / index).write_text("\n".join(lines) + "\n", encoding="utf-8")
