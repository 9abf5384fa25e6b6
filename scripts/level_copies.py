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
import struct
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

def size(o):
    return 1 + sum(size(c) for c in o["children"])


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


IDENTITY = {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}


def placement(b, t, r):
    """The tag, layer, active flag and transform keys of built object B that its template's T
    lacks, with RAW's values where it gives them."""
    out = {}
    for key in ("tag", "layer", "active"):
        if b[key] != t[key]:
            out[key] = r.get(key, b[key]) if r is not None else b[key]
    transform = {}
    for key in ("position", "rotation", "scale"):
        if b["transform"][key] == t["transform"][key]:
            continue
        given = r.get("transform", {}).get(key) if r is not None else None
        if given is None:
            if r is None and key == "rotation":
                raise Unfit("a rotation inside a copy written in the file")
            given = IDENTITY[key] if r is not None else b["transform"][key]
        transform[key] = given
    if transform:
        out["transform"] = transform
    return out


def differences(built, template, raw):
    """What a copy of TEMPLATE must say to build as BUILT: {"remove", "add", "objects", "fields"}
    and the root's own keys. RAW is the object's JSON, whose values are kept where it gives them."""
    root_path, template_root = built["path"], template["path"]
    copy = placement(built, template, raw)
    remove, add, objects, fields = [], [], [], []
    counted = {"kept": 0, "changed": 0}

    def walk(b, t, r, inner):
        counted["kept"] += 1
        if inner:
            place = placement(b, t, r)
            if place:
                objects.append(dict({"object": inner}, **place))
        if [c["type"] for c in b["components"]] != [c["type"] for c in t["components"]]:
            raise Unfit((inner or "the root") + " has other components")
        raw_components = r.get("components", []) if r is not None else []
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
            if any(c["type"] == bc["type"] for c in b["components"][:i]):
                raise Unfit((inner or "the root") + " has two " + bc["type"])
            entry = {"type": bc["type"]}
            if inner:
                entry["object"] = inner
            entry.update(changed)
            fields.append(entry)
        # The template's children the object kept, in order, then those it has besides.
        built_names = [c["name"] for c in b["children"]]
        template_names = [c["name"] for c in t["children"]]
        if len(set(built_names)) != len(built_names) or len(set(template_names)) != len(template_names):
            raise Unfit((inner or "the root") + " has two children of one name")
        kept = [n for n in template_names if n in built_names]
        if built_names[:len(kept)] != kept:
            raise Unfit((inner or "the root") + " has its children in another order")
        raw_children = r.get("children", []) if r is not None else None
        for tk in t["children"]:
            if tk["name"] not in built_names:
                remove.append((inner + "/" if inner else "") + tk["name"])
                counted["changed"] += size(tk)
        for i, bk in enumerate(b["children"]):
            if i >= len(kept):
                if raw_children is None or i >= len(raw_children):
                    raise Unfit("an object added inside a copy written in the file")
                added = {"under": inner} if inner else {}
                added.update(raw_children[i])
                add.append(added)
                counted["changed"] += size(bk)
                continue
            tk = t["children"][template_names.index(bk["name"])]
            rk = raw_children[i] if raw_children is not None and "template" not in raw_children[i] else None
            walk(bk, tk, rk, (inner + "/" if inner else "") + bk["name"])

    walk(built, template, raw, "")
    if counted["changed"] >= counted["kept"]:
        raise Unfit("more of it differs from the template than is like it")
    for key, value in (("remove", remove), ("add", add), ("objects", objects), ("fields", fields)):
        if value:
            copy[key] = value
    return copy


def as_copy(raw, built, templates):
    """RAW (an object written in full, built as BUILT) as a copy of the template that needs the
    fewest values, or None when no template fits."""
    if "template" in raw or not built["children"]:
        return None
    best = None
    for name, template in templates.items():
        if [c["type"] for c in template["components"]] != [c["type"] for c in built["components"]]:
            continue
        try:
            edits = differences(built, template, raw)
        except Unfit:
            continue
        copy = {"template": name, "name": built["name"]}
        copy.update(edits)
        length = len(json.dumps(copy))
        if best is None or length < best[0]:
            best = (length, copy)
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


def short_float(x):
    """The shortest decimal text of float X that a 32-bit float reads back as the same value."""
    single = struct.unpack("f", struct.pack("f", x))[0]
    for digits in range(1, 18):
        text = "%.*g" % (digits, x)
        if struct.unpack("f", struct.pack("f", float(text)))[0] == single:
            value = float(text)
            return int(value) if value.is_integer() and abs(value) < 1e15 else value
    return x


def tidy(value):
    """VALUE with every float written as short as it reads back the same (content's numbers are
    32-bit floats); the check after the rewrite catches a field that is not."""
    if isinstance(value, float):
        return short_float(value)
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def layout(value, col=0, indent=0):
    """VALUE as JSON whose first line starts at column COL of a line indented by INDENT: on one
    line where it fits, lists of objects one item a line, and the rest packed, a line filled
    before the next is begun."""
    flat = json.dumps(value, separators=(", ", ": "))
    if col + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    if isinstance(value, list) and all(isinstance(v, dict) for v in value):
        pad = " " * (indent + 1)
        items = [pad + layout(v, indent + 1, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    if isinstance(value, dict):
        pieces = [(json.dumps(k) + ": ", v) for k, v in value.items()]
        opening, closing = "{", "}"
    else:
        pieces = [("", v) for v in value]
        opening, closing = "[", "]"
    hang = col + 1
    out, at, line_indent, broke = opening, col + 1, indent, False
    for i, (prefix, v) in enumerate(pieces):
        text = None
        if i == 0:
            text = prefix + layout(v, at + len(prefix), line_indent)
        elif not broke:
            text = prefix + layout(v, at + 2 + len(prefix), line_indent)
            if "\n" in text or at + 2 + len(text) > WIDTH:
                text = None
            else:
                out += ", "
                at += 2
        if text is None:
            out += ",\n" + " " * hang
            at, line_indent = hang, hang
            text = prefix + layout(v, at + len(prefix), line_indent)
        out += text
        broke = "\n" in text
        at = len(text.rsplit("\n", 1)[-1]) if broke else at + len(text)
    return out + closing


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
        new_text = layout(tidy({"objects": objects})) + "\n"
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
