"""Makes the game's asset folder from the sources beside this file, remaking only what changed."""

import argparse
import importlib
import json
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from Tools import catalog, editable, indexes, layouts

SOURCES = Path(__file__).resolve().parent


def declare_everything():
    """Every module of Art/ and Sound/ enters its work in the catalog when it is imported."""
    for folder in ("Art", "Sound"):
        for module in sorted((SOURCES / folder).glob("*.py")):
            importlib.import_module(f"{folder}.{module.stem}")


def make_media(target, record):
    """Makes the pictures and sounds whose recipe differs from the recorded one, and removes those that are gone."""
    made = json.loads(record.read_text()) if record and record.exists() else {}
    wanted = {item.file: item.fingerprint() for item in catalog.everything()}
    stale = [item for item in catalog.everything()
             if made.get(item.file) != wanted[item.file] or not (target / item.file).exists()]

    def make(item):
        (target / item.file).parent.mkdir(parents=True, exist_ok=True)
        item.make(target / item.file)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, stale))
    for file in made.keys() - wanted.keys():
        (target / file).unlink(missing_ok=True)
    if record:
        record.write_text(json.dumps(wanted, indent=0))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("target", type=Path, help="the folder to fill")
    parser.add_argument("--record", type=Path, help="the file that remembers what was made; without it, all is made")
    arguments = parser.parse_args()

    declare_everything()
    shutil.copytree(SOURCES / "Data", arguments.target, dirs_exist_ok=True)
    framework = layouts.assemble(SOURCES / "Layouts")
    layouts.write(framework, arguments.target)
    indexes.write(framework, arguments.target)
    editable.write(framework, arguments.target / "editor")
    make_media(arguments.target, arguments.record)


if __name__ == "__main__":
    try:
        main()
    except catalog.AssetError as error:
        sys.exit(f"Assets: {error}")
