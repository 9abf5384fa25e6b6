#!/usr/bin/env python3
"""Rewrites level scenes as copies of templates: every object written out in full whose objects and
components are those of a template becomes {"template": ..., "name": ..., "transform": ...,
"fields": [...]} with only what differs from the template. A level edited in full (or pasted
together from a template's text) reads short again after a run.

    python3 scripts/level_copies.py [--headless BIN] [--content DIR] SCENE.json...

Each scene is built by railmag-headless --dump-scene before and after; a scene whose rewrite
would build anything differently is left as it was and the run fails. Objects no template fits
stay as they are; the rest of the file is only laid out again (short values on one line)."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def fail(message):
    print("level_copies: " + message, file=sys.stderr)
    sys.exit(1)


def dump(headless, content, scene_file):
    run = subprocess.run([headless, "--dump-scene", scene_file, "--content", content], capture_output=True, text=True)
    if run.returncode != 0:
        fail(scene_file + " does not build:\n" + run.stderr)
    return run.stdout


def template_names(content):
    folder = os.path.join(content, "templates")
    return sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))


def template_trees(headless, content):
    """Each template as a fresh copy builds it, by template name."""
    names = template_names(content)
    with tempfile.TemporaryDirectory() as tmp:
        scene = os.path.join(tmp, "templates.json")
        with open(scene, "w") as f:
            json.dump({"objects": [{"template": n} for n in names]}, f)
        built = json.loads(dump(headless, content, scene))["objects"]
    return dict(zip(names, built))


# ---- comparing a built object with a built template ----------------------------------------

def shape(o):
    return (tuple(c["type"] for c in o["components"]), tuple((c["name"], shape(c)) for c in o["children"]))


def rebased(value, old, new):
    """VALUE with paths inside the object at OLD written as from NEW."""
    if isinstance(value, str) and (value == old or value.startswith(old + "/")):
        return new + value[len(old):]
    if isinstance(value, list):
        return [rebased(v, old, new) for v in value]
    if isinstance(value, dict):
        return {k: rebased(v, old, new) for k, v in value.items()}
    return value


class Unfit(Exception):
    pass


def differences(built, template, raw):
    """What the copy must say so that TEMPLATE builds as BUILT: (root placement, field entries).
    RAW is the object's own JSON, whose values are kept where it gives them."""
    root_path, template_root = built["path"], template["path"]
    placement = {}
    for key in ("tag", "layer", "active"):
        if built[key] != template[key]:
            placement[key] = raw.get(key, built[key])
    transform = {}
    for key in ("position", "rotation", "scale"):
        if built["transform"][key] != template["transform"][key]:
            given = raw.get("transform", {}).get(key)
            if given is None:
                given = {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}[key]
            transform[key] = given
    if transform:
        placement["transform"] = transform
    entries = []

    def walk(b, t, r, inner):
        if inner:
            for key in ("tag", "layer", "active"):
                if b[key] != t[key]:
                    raise Unfit(inner + " has another " + key)
            if b["transform"] != t["transform"]:
                raise Unfit(inner + " is placed elsewhere")
        raw_components = r.get("components", []) if r is not None else []
        seen = set()
        for i, (bc, tc) in enumerate(zip(b["components"], t["components"])):
            if bc.get("enabled") != tc.get("enabled"):
                raise Unfit((inner or "the root") + ": " + bc["type"] + " is enabled otherwise")
            changed = {}
            for name, value in bc["fields"].items():
                if rebased(value, root_path, template_root) != tc["fields"][name]:
                    rc = raw_components[i] if i < len(raw_components) else {}
                    changed[name] = rc[name] if name in rc else value
            if not changed:
                continue
            # A copy's fields reach the first component of a type on an object.
            if bc["type"] in seen or any(c["type"] == bc["type"] for c in b["components"][:i]):
                raise Unfit((inner or "the root") + " has two " + bc["type"])
            seen.add(bc["type"])
            entry = {"type": bc["type"]}
            if inner:
                entry["object"] = inner
            entry.update(changed)
            entries.append(entry)
        raw_children = r.get("children", []) if r is not None else []
        for i, (bk, tk) in enumerate(zip(b["children"], t["children"])):
            rk = raw_children[i] if i < len(raw_children) and "template" not in raw_children[i] else None
            walk(bk, tk, rk, (inner + "/" if inner else "") + bk["name"])

    walk(built, template, raw, "")
    return placement, entries


def as_copy(raw, built, templates):
    """RAW (an object written in full, built as BUILT) as a copy of the template that needs the
    fewest values, or None when no template has its objects and components."""
    if "template" in raw or not built["children"]:
        return None
    best = None
    for name, template in templates.items():
        if shape(template) != shape(built):
            continue
        try:
            placement, entries = differences(built, template, raw)
        except Unfit:
            continue
        size = len(json.dumps(entries)) + len(json.dumps(placement))
        if best is None or size < best[0]:
            copy = {"template": name, "name": built["name"]}
            copy.update(placement)
            if entries:
                copy["fields"] = entries
            best = (size, copy)
    return best[1] if best else None


def rewrite(objects, built, templates, counts):
    out = []
    for raw, b in zip(objects, built):
        copy = as_copy(raw, b, templates)
        if copy is not None:
            counts[copy["template"]] = counts.get(copy["template"], 0) + 1
            out.append(copy)
            continue
        if "template" not in raw and raw.get("children"):
            raw = dict(raw)
            raw["children"] = rewrite(raw["children"], b["children"], templates, counts)
        out.append(raw)
    return out


# ---- writing ---------------------------------------------------------------------------------

WIDTH = 110


def layout(value, indent=0, lead=0):
    """JSON with every value that fits its line (LEAD characters of it taken) on that line, and
    the rest one item a line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        items = [pad + layout(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for k, v in value.items():
        key = json.dumps(k) + ": "
        items.append(pad + key + layout(v, indent + 1, len(key)))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("scenes", nargs="+", help="scene files to rewrite in place")
    parser.add_argument("--headless", default=os.path.join(ROOT, "build", "bin", "railmag-headless"))
    parser.add_argument("--content", help="their content folder (default: the one their scenes/ folder is in)")
    args = parser.parse_args()
    if not os.access(args.headless, os.X_OK):
        fail(args.headless + " is not there: build railmag-headless first, or name it with --headless")
    failed = False
    trees = {}
    for scene in args.scenes:
        content = args.content or os.path.dirname(os.path.dirname(os.path.abspath(scene)))
        if content not in trees:
            trees[content] = template_trees(args.headless, content)
        with open(scene) as f:
            old_text = f.read()
        before = dump(args.headless, content, scene)
        counts = {}
        objects = rewrite(json.loads(old_text)["objects"], json.loads(before)["objects"], trees[content], counts)
        new_text = layout({"objects": objects}) + "\n"
        with open(scene, "w") as f:
            f.write(new_text)
        after = dump(args.headless, content, scene)
        if after != before:
            with open(scene, "w") as f:
                f.write(old_text)
            print("%s: the rewrite would build something else; left as it was" % scene, file=sys.stderr)
            failed = True
            continue
        copies = ", ".join("%d %s" % (n, t) for t, n in sorted(counts.items())) or "no objects"
        print("%s: %d -> %d bytes, %d lines; copies made: %s" % (scene, len(old_text), len(new_text),
                                                                new_text.count("\n"), copies))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
