#!/usr/bin/env python3
"""Writes the template fuzzer's seeds into a corpus folder.

    fuzz/seeds.py CORPUS TEMPLATE.xlsx...

Each shipped template goes in as it is and as a part list (see
TemplateFuzz.cpp), plus reproducers of faults found before: nesting hidden by
processing instructions, a package declaring sizes beyond the caps, text-box
variables, comments among the rows.
"""
import io
import os
import struct
import sys
import zipfile


def parts(z, edit=None):
    out = {n: z.read(n) for n in z.namelist()}
    if edit:
        edit(out)
    return b"".join(b"\x01" + n.encode() + b"\x02" + d for n, d in out.items())


def zipped(z, edit=None, method=zipfile.ZIP_DEFLATED):
    out = {n: z.read(n) for n in z.namelist()}
    if edit:
        edit(out)
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as w:
        for n, d in out.items():
            w.writestr(n, d)
    return buf.getvalue()


def hidden_depth(levels):
    def edit(p):
        sst = p["xl/sharedStrings.xml"]
        pad = b"<?pad " + b"</" * levels + b"?>"
        deep = b"<r>" * levels + b"</r>" * levels
        at = sst.index(b"<si>")
        p["xl/sharedStrings.xml"] = sst[:at] + pad + b"<si>" + deep + sst[at + 4:]
    return edit


def declare_sizes(data, size):
    # Every entry declares `size` bytes, in its local header and in the
    # central directory.
    data = bytearray(data)
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        struct.pack_into("<I", data, at + 24, size)
        local = struct.unpack_from("<I", data, at + 42)[0]
        struct.pack_into("<I", data, local + 22, size)
        at = data.find(b"PK\x01\x02", at + 4)
    return bytes(data)


def text_box(p):
    name = next((n for n in p if n.startswith("xl/drawings/drawing")), None)
    if not name:
        return
    box = (b'<xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>2</xdr:row>'
           b'<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff>'
           b'<xdr:row>4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:sp><xdr:nvSpPr><xdr:cNvPr id="9" name="B"/>'
           b'<xdr:cNvSpPr txBox="1"/></xdr:nvSpPr><xdr:spPr/><xdr:txBody><a:bodyPr/><a:p><a:r><a:t>by {{who}} '
           b'{{pr</a:t></a:r><a:r><a:t>oject}}</a:t></a:r></a:p></xdr:txBody></xdr:sp><xdr:clientData/>'
           b'</xdr:twoCellAnchor>')
    d = p[name]
    p[name] = d.replace(b"</xdr:wsDr>", box + b"</xdr:wsDr>")


def row_comments(p):
    for n in p:
        if n.startswith("xl/worksheets/sheet"):
            p[n] = p[n].replace(b"</row>", b"</row><!-- row -->", 3)


def main():
    corpus, templates = sys.argv[1], sys.argv[2:]
    os.makedirs(corpus, exist_ok=True)
    def write(name, data):
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(data)
    for path in templates:
        base = os.path.basename(path)
        with open(path, "rb") as f:
            write(base, f.read())
        with zipfile.ZipFile(path) as z:
            plain = parts(z)
            write(base + ".parts", plain)
            for kind, edit in (("textbox", text_box), ("comments", row_comments)):
                edited = parts(z, edit)
                if edited != plain:
                    write(base + "." + kind + ".parts", edited)
            if "xl/sharedStrings.xml" in z.namelist():
                write(base + ".hidden-depth.parts", parts(z, hidden_depth(25000)))
                write(base + ".hidden-depth.xlsx", zipped(z, hidden_depth(200000)))
            write(base + ".declared-sizes.xlsx", declare_sizes(zipped(z, method=zipfile.ZIP_STORED), 100 << 20))


if __name__ == "__main__":
    main()
