"""Joins the files of Layouts/ into "FrameworkConfig.xml"."""

import xml.etree.ElementTree as ET
from string import Template

from Tools.catalog import AssetError


def _read(folder, file, values):
    """The elements of a layout file, with `$name` replaced from `values` and every <Include> by what it names."""
    try:
        root = ET.fromstring(Template((folder / file).read_text(encoding="utf-8")).substitute(values))
    except KeyError as name:
        raise AssetError(f"{file}: no value is given for {name}") from None
    except (ET.ParseError, ValueError, OSError) as error:
        raise AssetError(f"{file}: {error}") from None

    for parent in list(root.iter()):
        parent[:] = [element for child in parent for element in
                     (_read(folder, child.get("File"), child.attrib) if child.tag == "Include" else [child])]
    return list(root)


def assemble(folder):
    """Each file directly in `folder` is one screen with its overlays; the subfolders hold what they include."""
    framework = ET.Element("Layouts")
    for screen in sorted(folder.glob("*.xml")):
        framework.extend(_read(folder, screen.name, {}))
    ET.indent(framework)
    return framework


def write_file(framework, folder, tv_mode):
    folder.mkdir(parents=True, exist_ok=True)
    framework.set("TVMode", str(tv_mode))
    ET.ElementTree(framework).write(folder / "FrameworkConfig.xml", encoding="utf-8", xml_declaration=True)


def write(framework, target):
    """Writes the layouts, and under tv/ the copy that switches remote-control navigation on."""
    write_file(framework, target, tv_mode=0)
    write_file(framework, target / "tv", tv_mode=1)
