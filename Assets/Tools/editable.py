"""Writes the developers' copy of the layouts, in which every screen has the button that opens the layout editor."""

import copy
import xml.etree.ElementTree as ET

from Tools import indexes, layouts

OPEN_BUTTON = dict(Type="Button", Key="KW_BTN_EDIT_MODE", Res="DragTool.BtnOpen", HorAlign="CC", VerAlign="BX",
                   Size="0,0")


def write(framework, folder):
    framework = copy.deepcopy(framework)
    for layout in framework.findall("GUI"):
        ET.SubElement(layout, "GUI", OPEN_BUTTON)
    layouts.write_file(framework, folder, tv_mode=0)
    indexes.write(framework, folder, also=["DragTool.*"])
