"""A story as a child sees it: its paragraphs with their words and formats,
read from the program through the accessibility tree and the ruler, and the
same story as LibreOffice reads the saved file."""

import os
import re
import shutil
import struct
import subprocess
import zipfile
import zlib
from xml.etree import ElementTree

from . import a11y
from .x11 import wait_for

# The character attributes a child can change, as the accessibility tree names them.
CHARACTER_KEYS = ("weight", "style", "underline", "size", "fg-color")
OBJECT = "\ufffc"  # a picture in the text


def paragraphs(text):
    """(start, text) of each paragraph."""
    out, start = [], 0
    for line in text.split("\n"):
        out.append((start, line))
        start += len(line) + 1
    return out


def runs(editor, start, end):
    """The paragraph's text in runs of one format: [(text, {attribute: value})]."""
    text = a11y.text(editor)
    found, offset = [], start
    while offset < end:
        attributes, run_start, run_end = a11y.text_attributes(editor, offset)
        run_end = min(max(run_end, offset + 1), end)
        kept = {k: attributes[k] for k in CHARACTER_KEYS if k in attributes and attributes[k] not in ("normal", "none", "400")}
        if kept.get("fg-color") in ("0,0,0", "#000000"):
            kept.pop("fg-color")
        if found and found[-1][1] == kept:
            found[-1] = (found[-1][0] + text[offset:run_end], kept)
        else:
            found.append((text[offset:run_end], kept))
        offset = run_end
    return found


def alignment(editor, start):
    attributes, _, _ = a11y.text_attributes(editor, start)
    return attributes.get("justification", "left")


def ruler(program):
    """What the ruler shows for the caret's paragraph: indents and tab stops, in cm."""
    bar = program.control("Ruler", "filler", within=program.active_document())
    values = {"tabs": []}
    for marker in a11y.children(bar):
        if a11y.role(marker) != "spin button":
            continue
        name = a11y.name(marker)
        if name == "Tab Stop":
            if "showing" in a11y.states(marker):
                values["tabs"].append(round(a11y.value(marker), 2))
        else:
            values[name] = round(a11y.value(marker), 2)
    values["tabs"].sort()
    return values


def put_caret(program, editor, start, length):
    """Clicks into the paragraph, just after its first character (at its start
    when empty), and waits for the caret to be at its start."""
    if length:
        x, y, w, h = a11y.text_extents(editor, start, start + 1)
        program.input.click(x + max(w - 1, 1), y + h // 2)
    else:
        x, y, w, h = a11y.text_extents(editor, max(start - 1, 0), max(start, 1))
        program.input.click(x + w + 1, y + h + h // 2)
    # Within its first letters: where the click lands between them depends on the font.
    near = range(start, start + min(length, 3) + 1)
    wait_for(lambda: a11y.caret(editor) in near and not a11y.selection(editor), 10,
             f"the caret in the paragraph at {start} (it is at {a11y.caret(editor)})")


def facts(program):
    """Everything a child can see of each paragraph of the story in front."""
    document = program.active_document()
    editor = program.editor(document)
    text = a11y.text(editor)
    # The button of the story in front: the others' are there too, out of sight.
    bullet = program.control("Bullet Points", "check box", within=document)
    found = []
    left = a11y.extents(editor)[0]
    for start, line in paragraphs(text):
        put_caret(program, editor, start, len(line))
        found.append({
            # Where its first character is drawn, from the text's left edge.
            "x": a11y.text_extents(editor, start, start + 1)[0] - left if line else None,
            "text": line,
            "alignment": alignment(editor, start),
            "runs": runs(editor, start, start + len(line)) if line else [],
            "bullet": a11y.is_checked(bullet),
            "ruler": ruler(program),
        })
    return found


def write_png(path, width=96, height=64):
    """A small picture: a red square on yellow, made here so the test needs no image files."""
    rows = b""
    for y in range(height):
        row = b"\x00"
        for x in range(width):
            inside = width // 4 <= x < 3 * width // 4 and height // 4 <= y < 3 * height // 4
            row += b"\xdc\x1e\x1e" if inside else b"\xff\xe0\x40"
        rows += row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows)))
        f.write(chunk(b"IEND", b""))
    return path


# ---- LibreOffice ---------------------------------------------------------------------

def office_convert(path, target, workdir):
    """Converts path with LibreOffice (target "odt", "txt:Text (encoded):UTF8"); the new
    file's path, or None when LibreOffice is not installed. A conversion that
    fails is a failure: LibreOffice could not read what we wrote."""
    soffice = shutil.which("soffice")
    if not soffice:
        return None
    profile = os.path.join(workdir, "office-profile")
    out = os.path.join(workdir, "office-out")
    os.makedirs(out, exist_ok=True)
    done = subprocess.run([soffice, f"-env:UserInstallation=file://{profile}", "--headless", "--convert-to", target,
                           "--outdir", out, path], capture_output=True, text=True, timeout=180,
                          env=dict(os.environ, HOME=workdir))
    converted = os.path.join(out, os.path.splitext(os.path.basename(path))[0] + "." + target.split(":")[0])
    if done.returncode != 0 or not os.path.exists(converted):
        raise AssertionError(f"LibreOffice could not convert {path} to {target} (exit {done.returncode}): "
                             f"{(done.stderr or done.stdout).strip()}")
    return converted


NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
}


def _q(prefix, name):
    return f"{{{NS[prefix]}}}{name}"


def _length_cm(value):
    if not value:
        return 0.0
    match = re.match(r"(-?[\d.]+)(cm|mm|in|pt)", value)
    if not match:
        return 0.0
    number, unit = float(match.group(1)), match.group(2)
    return round(number * {"cm": 1, "mm": 0.1, "in": 2.54, "pt": 2.54 / 72}[unit], 2)


class OfficeStyles:
    """LibreOffice's styles (named and automatic), their parents followed."""

    def __init__(self, odt):
        with zipfile.ZipFile(odt) as z:
            self.content = ElementTree.fromstring(z.read("content.xml"))
            styles = ElementTree.fromstring(z.read("styles.xml"))
        self.styles = {}
        for root in (styles, self.content):
            for style in root.iter(_q("style", "style")):
                self.styles[(style.get(_q("style", "family")), style.get(_q("style", "name")))] = style

    def property(self, family, name, kind, attribute):
        """The attribute of the style's kind properties, looked up through its parents."""
        seen = set()
        while name and (family, name) not in seen:
            seen.add((family, name))
            style = self.styles.get((family, name))
            if style is None:
                return None
            props = style.find(_q("style", kind))
            if props is not None and props.get(attribute) is not None:
                return props.get(attribute)
            name = style.get(_q("style", "parent-style-name"))
        return None

    def tabs(self, name):
        style = self.styles.get(("paragraph", name))
        while style is not None:
            props = style.find(_q("style", "paragraph-properties"))
            stops = props.find(_q("style", "tab-stops")) if props is not None else None
            if stops is not None and len(stops):
                return sorted(_length_cm(t.get(_q("style", "position"))) for t in stops)
            style = self.styles.get(("paragraph", style.get(_q("style", "parent-style-name"))))
        return []


def office_facts(odt):
    """Each paragraph as LibreOffice reads it: text, alignment, list, indents,
    tab stops, pictures and formatted runs."""
    styles = OfficeStyles(odt)
    body = styles.content.find(_q("office", "body")).find(_q("office", "text"))
    found = []

    def text_style(name, key):
        return styles.property("text", name, "text-properties", key) if name else None

    def walk_runs(element, inherited, out):
        if element.text:
            out.append((element.text, inherited))
        for child in element:
            tag = child.tag
            if tag == _q("text", "span"):
                name = child.get(_q("text", "style-name"))
                props = dict(inherited)
                for key in ("font-weight", "font-style", "font-size", "color"):
                    value = text_style(name, _q("fo", key))
                    if value:
                        props[key] = value
                underline = text_style(name, _q("style", "text-underline-style"))
                if underline:
                    props["underline"] = underline
                walk_runs(child, props, out)
            elif tag == _q("text", "tab"):
                out.append(("\t", inherited))
            elif tag == _q("text", "s"):
                out.append((" " * int(child.get(_q("text", "c"), "1")), inherited))
            elif tag == _q("draw", "frame"):
                out.append((OBJECT, inherited))
            else:
                walk_runs(child, inherited, out)
            if child.tail:
                out.append((child.tail, inherited))

    def paragraph(element, in_list):
        name = element.get(_q("text", "style-name"))
        base = {}
        for key in ("font-weight", "font-style", "font-size", "color"):
            value = styles.property("paragraph", name, "text-properties", _q("fo", key))
            if value:
                base[key] = value
        underline = styles.property("paragraph", name, "text-properties", _q("style", "text-underline-style"))
        if underline:
            base["underline"] = underline
        pieces = []
        walk_runs(element, base, pieces)
        text = "".join(p[0] for p in pieces)
        found.append({
            "text": text,
            "alignment": styles.property("paragraph", name, "paragraph-properties", _q("fo", "text-align")) or "start",
            "bullet": in_list,
            "left": _length_cm(styles.property("paragraph", name, "paragraph-properties", _q("fo", "margin-left"))),
            "first": _length_cm(styles.property("paragraph", name, "paragraph-properties", _q("fo", "text-indent"))),
            "right": _length_cm(styles.property("paragraph", name, "paragraph-properties", _q("fo", "margin-right"))),
            "tabs": styles.tabs(name),
            "pieces": pieces,
            "pictures": sum(1 for _ in element.iter(_q("draw", "frame"))),
        })

    def block(element, in_list):
        for child in element:
            if child.tag in (_q("text", "p"), _q("text", "h")):
                paragraph(child, in_list)
            elif child.tag in (_q("text", "list"), _q("text", "list-item")):
                block(child, True)
            elif child.tag == _q("text", "section"):
                block(child, in_list)

    block(body, False)
    return found


def worksheet_facts(odt):
    """A worksheet as LibreOffice reads it: the page (cm), the header and footer
    lines, each table as rows of cell texts (a cell's paragraphs joined by " / ")
    with each cell's border and fill, and each box with its text, border and fill."""
    styles = OfficeStyles(odt)
    with zipfile.ZipFile(odt) as z:
        styles_root = ElementTree.fromstring(z.read("styles.xml"))
    ns = {"style": NS["style"], "fo": NS["fo"]}

    def text_of(element):
        parts = [element.text or ""]
        for child in element:
            if child.tag == _q("text", "s"):
                parts.append(" " * int(child.get(_q("text", "c"), "1")))
            elif child.tag == _q("text", "tab"):
                parts.append("\t")
            elif child.tag == _q("text", "page-number"):
                parts.append("#")
            elif child.tag not in (_q("draw", "frame"), _q("text", "note")):
                parts.append(text_of(child))
            parts.append(child.tail or "")
        return "".join(parts)

    def paragraphs_in(element):
        return [text_of(p) for p in element.iter() if p.tag in (_q("text", "p"), _q("text", "h"))]

    facts = {"page": {}, "header": [], "footer": [], "tables": [], "boxes": []}
    master = styles_root.find(".//style:master-page", ns)
    if master is not None:
        layout_name = master.get(_q("style", "page-layout-name"))
        for layout in styles_root.iter(_q("style", "page-layout")):
            if layout.get(_q("style", "name")) == layout_name:
                props = layout.find(_q("style", "page-layout-properties"))
                facts["page"] = {key: _length_cm(props.get(_q("fo", key)))
                                 for key in ("page-width", "page-height", "margin-left", "margin-right")}
        for part in ("header", "footer"):
            element = master.find(f"style:{part}", ns)
            if element is not None:
                facts[part] = paragraphs_in(element)

    def cell_look(cell):
        name = cell.get(_q("table", "style-name"))
        border = styles.property("table-cell", name, "table-cell-properties", _q("fo", "border")) or \
            styles.property("table-cell", name, "table-cell-properties", _q("fo", "border-top")) or "none"
        fill = styles.property("table-cell", name, "table-cell-properties", _q("fo", "background-color")) or "none"
        return {"border": border, "fill": fill}

    body = styles.content.find(_q("office", "body")).find(_q("office", "text"))
    for table in body.iter(_q("table", "table")):
        rows = []
        for row in table.iter(_q("table", "table-row")):
            cells = []
            for cell in row:
                if cell.tag == _q("table", "table-cell"):
                    cells.append(dict(text=" / ".join(text_of(p) for p in cell
                                                     if p.tag in (_q("text", "p"), _q("text", "h"))),
                                      **cell_look(cell)))
            rows.append(cells)
        facts["tables"].append(rows)
    for frame in body.iter(_q("draw", "frame")):
        box = frame.find(_q("draw", "text-box"))
        if box is None:
            continue
        name = frame.get(_q("draw", "style-name"))
        fill = styles.property("graphic", name, "graphic-properties", _q("fo", "background-color")) or \
            styles.property("graphic", name, "graphic-properties", _q("draw", "fill-color")) or "none"
        facts["boxes"].append({"text": " / ".join(paragraphs_in(box)),
                               "border": styles.property("graphic", name, "graphic-properties", _q("fo", "border")) or "none",
                               "fill": fill})
    return facts
