#!/usr/bin/env python3
"""Writes the sample report templates of the sample host (standard library only).

    python3 scripts/make-templates.py [output folder]

ExcelCheck.xlsx     the one-sheet workbook the report writer's installation check fills.
PipingMaterialList.xlsx
                    a piping material list: title, variables, a 20-row item table,
                    a total formula, defined names, a print area and a logo picture.
"""
import os
import struct
import sys
import zipfile
import zlib

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' \
     'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'


def esc(s):
    return s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def png(width, height, pixel):
    raw = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def logo_pixel(x, y):
    # A blue pipe with an orange flange on white.
    if 6 <= y <= 25 and 20 <= x <= 27:
        return (0xED, 0x7D, 0x31)
    if 11 <= y <= 20:
        return (0x44, 0x72, 0xC4)
    return (0xFF, 0xFF, 0xFF)


THEME = HEAD + '''<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Orvane"><a:themeElements>
<a:clrScheme name="Orvane"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>
<a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1>
<a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4>
<a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink>
<a:folHlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme>
<a:fontScheme name="Orvane"><a:majorFont><a:latin typeface="Calibri Light"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont>
<a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme>
<a:fmtScheme name="Orvane"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst>
<a:lnStyleLst><a:ln w="6350"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln w="12700"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln w="19050"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst>
<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>
<a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme>
</a:themeElements></a:theme>'''

STYLES = HEAD + '<styleSheet ' + NS + '>' \
    '<numFmts count="1"><numFmt numFmtId="164" formatCode="#,##0.0"/></numFmts>' \
    '<fonts count="4"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font>' \
    '<font><b/><sz val="16"/><name val="Calibri"/><family val="2"/></font>' \
    '<font><b/><sz val="11"/><name val="Calibri"/><family val="2"/></font>' \
    '<font><sz val="9"/><color rgb="FF595959"/><name val="Calibri"/><family val="2"/></font></fonts>' \
    '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>' \
    '<fill><patternFill patternType="solid"><fgColor rgb="FFDDEBF7"/><bgColor indexed="64"/></patternFill></fill></fills>' \
    '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>' \
    '<border><left style="thin"><color auto="1"/></left><right style="thin"><color auto="1"/></right>' \
    '<top style="thin"><color auto="1"/></top><bottom style="thin"><color auto="1"/></bottom><diagonal/></border></borders>' \
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' \
    '<cellXfs count="8"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>' \
    '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1"><alignment horizontal="center" vertical="center"/></xf>' \
    '<xf numFmtId="0" fontId="2" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1"><alignment horizontal="center" vertical="center"/></xf>' \
    '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1" applyAlignment="1"><alignment vertical="center"/></xf>' \
    '<xf numFmtId="164" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1" applyAlignment="1"><alignment vertical="center"/></xf>' \
    '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>' \
    '<xf numFmtId="0" fontId="3" fillId="0" borderId="1" xfId="0" applyFont="1" applyBorder="1" applyAlignment="1"><alignment vertical="top" wrapText="1"/></xf>' \
    '<xf numFmtId="164" fontId="2" fillId="2" borderId="1" xfId="0" applyNumberFormat="1" applyFont="1" applyFill="1" applyBorder="1"/></cellXfs>' \
    '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>'


def content_types(sheets, extra=''):
    over = ''.join('<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % (i + 1) for i in range(sheets))
    return (HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            + over +
            '<Override PartName="/xl/theme/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>'
            '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
            '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
            '<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>'
            + extra + '</Types>')


ROOT_RELS = HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' \
    '<Relationship Id="rId1" Type="' + REL + '/officeDocument" Target="xl/workbook.xml"/>' \
    '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>' \
    '<Relationship Id="rId3" Type="' + REL + '/extended-properties" Target="docProps/app.xml"/></Relationships>'

CORE = HEAD + '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" ' \
    'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" ' \
    'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:title>%s</dc:title><dc:creator>Orvane Forms</dc:creator>' \
    '<dcterms:created xsi:type="dcterms:W3CDTF">2026-01-01T00:00:00Z</dcterms:created></cp:coreProperties>'

APP = HEAD + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"><Application>Orvane Forms</Application></Properties>'


class Strings:
    def __init__(self):
        self.items = []

    def __call__(self, text):
        if text not in self.items:
            self.items.append(text)
        return self.items.index(text)

    def xml(self):
        return (HEAD + '<sst ' + NS + ' count="%d" uniqueCount="%d">' % (len(self.items), len(self.items)) +
                ''.join('<si><t>%s</t></si>' % esc(t) for t in self.items) + '</sst>')


def cell(ref, s=0, text=None, strings=None, number=None, formula=None):
    attrs = ' r="%s"' % ref + (' s="%d"' % s if s else '')
    if text is not None:
        return '<c%s t="s"><v>%d</v></c>' % (attrs, strings(text))
    if formula is not None:
        return '<c%s><f>%s</f><v>%s</v></c>' % (attrs, esc(formula), number or 0)
    if number is not None:
        return '<c%s><v>%s</v></c>' % (attrs, number)
    return '<c%s/>' % attrs


def workbook(sheet_names, defined=''):
    sheets = ''.join('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (esc(n), i + 1, i + 1) for i, n in enumerate(sheet_names))
    return (HEAD + '<workbook ' + NS + '><bookViews><workbookView xWindow="0" yWindow="0" windowWidth="16000" windowHeight="9000"/></bookViews>'
            '<sheets>' + sheets + '</sheets>' + defined + '<calcPr calcId="191029"/></workbook>')


def workbook_rels(sheets):
    rels = ''.join('<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/sheet%d.xml"/>' % (i + 1, REL, i + 1) for i in range(sheets))
    n = sheets
    return (HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' + rels +
            '<Relationship Id="rId%d" Type="%s/theme" Target="theme/theme1.xml"/>' % (n + 1, REL) +
            '<Relationship Id="rId%d" Type="%s/styles" Target="styles.xml"/>' % (n + 2, REL) +
            '<Relationship Id="rId%d" Type="%s/sharedStrings" Target="sharedStrings.xml"/>' % (n + 3, REL) +
            '</Relationships>')


def write(path, parts):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in parts:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def excel_check(folder):
    s = Strings()
    rows = '<row r="1">' + cell('A1', text='Orvane report check', strings=s) + '</row>'
    sheet = (HEAD + '<worksheet ' + NS + '><dimension ref="A1"/><sheetViews><sheetView workbookViewId="0"/></sheetViews>'
             '<sheetFormatPr defaultRowHeight="15"/><sheetData>' + rows + '</sheetData>'
             '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/></worksheet>')
    write(os.path.join(folder, 'ExcelCheck.xlsx'), [
        ('[Content_Types].xml', content_types(1)), ('_rels/.rels', ROOT_RELS),
        ('docProps/core.xml', CORE % 'Excel check'), ('docProps/app.xml', APP),
        ('xl/workbook.xml', workbook(['Sheet1'])), ('xl/_rels/workbook.xml.rels', workbook_rels(1)),
        ('xl/worksheets/sheet1.xml', sheet), ('xl/theme/theme1.xml', THEME), ('xl/styles.xml', STYLES),
        ('xl/sharedStrings.xml', s.xml())])


def piping_material_list(folder):
    s = Strings()
    rows = []
    rows.append('<row r="1" ht="30" customHeight="1">' + cell('A1', 1, '配管材料表 Piping Material List', s) +
                ''.join(cell(c + '1', 1) for c in 'BCDEF') + '</row>')
    rows.append('<row r="2">' + cell('A2', 5, 'Project', s) + cell('B2', 0, '{{project}}', s) +
                cell('E2', 5, 'Page', s) + cell('F2', 0, '{{page}}', s) + '</row>')
    rows.append('<row r="3">' + cell('A3', 5, 'Date', s) + cell('B3', 0, '{{date}}', s) + '</row>')
    heads = ['No.', 'Item', 'Size', 'Material', 'Qty', 'Unit']
    rows.append('<row r="4" ht="20" customHeight="1">' +
                ''.join(cell('%s4' % c, 2, h, s) for c, h in zip('ABCDEF', heads)) + '</row>')
    names = ['{{no}}', '{{item}}', '{{size}}', '{{material}}', '{{qty}}', '{{unit}}']
    for r in range(5, 25):
        cells = []
        for i, c in enumerate('ABCDEF'):
            style = 4 if c == 'E' else 3
            cells.append(cell('%s%d' % (c, r), style, names[i], s) if r == 5 else cell('%s%d' % (c, r), style))
        rows.append('<row r="%d" ht="18" customHeight="1">' % r + ''.join(cells) + '</row>')
    rows.append('<row r="26">' + cell('D26', 2, 'Total', s) + cell('E26', 7, formula='SUM(E5:E24)', number=0) + '</row>')
    rows.append('<row r="27">' + cell('A27', 5, 'Remarks', s) + cell('B27', 6, '{{remarks}}', s) +
                ''.join(cell(c + '27', 6) for c in 'CDEF') + '</row>')
    rows.append('<row r="28">' + ''.join(cell(c + '28', 6) for c in 'BCDEF') + '</row>')
    cols = ('<cols><col min="1" max="1" width="6.7109375" customWidth="1"/><col min="2" max="2" width="30.7109375" customWidth="1"/>'
            '<col min="3" max="3" width="10.7109375" customWidth="1"/><col min="4" max="4" width="18.7109375" customWidth="1"/>'
            '<col min="5" max="6" width="8.7109375" customWidth="1"/></cols>')
    sheet = (HEAD + '<worksheet ' + NS + '><sheetPr><pageSetUpPr fitToPage="0"/></sheetPr><dimension ref="A1:F28"/>'
             '<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews><sheetFormatPr defaultRowHeight="15"/>'
             + cols + '<sheetData>' + ''.join(rows) + '</sheetData>'
             '<mergeCells count="2"><mergeCell ref="A1:F1"/><mergeCell ref="B27:F28"/></mergeCells>'
             '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>'
             '<pageSetup paperSize="9" orientation="portrait"/><headerFooter><oddFooter>&amp;P / &amp;N</oddFooter></headerFooter>'
             '<drawing r:id="rId1"/></worksheet>')
    sheet_rels = (HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                  '<Relationship Id="rId1" Type="' + REL + '/drawing" Target="../drawings/drawing1.xml"/></Relationships>')
    emu = 9525
    drawing = (HEAD + '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
               'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">'
               '<xdr:oneCellAnchor><xdr:from><xdr:col>5</xdr:col><xdr:colOff>%d</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>'
               '<xdr:ext cx="%d" cy="%d"/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id="2" name="Logo"/><xdr:cNvPicPr><a:picLocks noChangeAspect="1"/></xdr:cNvPicPr></xdr:nvPicPr>'
               '<xdr:blipFill><a:blip xmlns:r="' + REL + '" r:embed="rId1"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>'
               '<xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%d" cy="%d"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>'
               '<xdr:clientData/></xdr:oneCellAnchor></xdr:wsDr>') % (20 * emu, 48 * emu, 32 * emu, 48 * emu, 32 * emu)
    drawing_rels = (HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                    '<Relationship Id="rId1" Type="' + REL + '/image" Target="../media/image1.png"/></Relationships>')
    defined = ('<definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">MaterialList!$A$1:$F$30</definedName>'
               '<definedName name="Items">MaterialList!$A$5:$F$24</definedName>'
               '<definedName name="TotalQty">MaterialList!$E$26</definedName></definedNames>')
    custom = (HEAD + '<orvane:templateInfo xmlns:orvane="urn:orvane:templates">'
              '<orvane:kind>piping-material-list</orvane:kind><orvane:rowsPerPage>20</orvane:rowsPerPage></orvane:templateInfo>')
    root_rels = ROOT_RELS.replace('</Relationships>',
                                  '<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml" Target="customXml/item1.xml"/></Relationships>')
    write(os.path.join(folder, 'PipingMaterialList.xlsx'), [
        ('[Content_Types].xml', content_types(1, '<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>')),
        ('_rels/.rels', root_rels), ('docProps/core.xml', CORE % 'Piping material list'), ('docProps/app.xml', APP),
        ('customXml/item1.xml', custom),
        ('xl/workbook.xml', workbook(['MaterialList'], defined)), ('xl/_rels/workbook.xml.rels', workbook_rels(1)),
        ('xl/worksheets/sheet1.xml', sheet), ('xl/worksheets/_rels/sheet1.xml.rels', sheet_rels),
        ('xl/drawings/drawing1.xml', drawing), ('xl/drawings/_rels/drawing1.xml.rels', drawing_rels),
        ('xl/media/image1.png', png(48, 32, logo_pixel)),
        ('xl/theme/theme1.xml', THEME), ('xl/styles.xml', STYLES), ('xl/sharedStrings.xml', s.xml())])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'host', 'sample', 'templates')
    os.makedirs(folder, exist_ok=True)
    excel_check(folder)
    piping_material_list(folder)


if __name__ == '__main__':
    main()
