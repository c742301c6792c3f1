#!/usr/bin/env python3
"""html_test.py: the pages that --html writes, opened in a real browser (headless Chromium).

For every example and a table of cases, the program runs with -t --html; the page's DOM, as the
browser built it, must hold the run's trace: a tableau for each step and two more, each with the
cells, the changed cells and the agreeing rows that the console shows, the verdict, and names as
text, never markup. A screenshot must not be blank, and the page must print to a PDF.

Usage: html_test.py LOSSLESS EXAMPLES_DIR
"""
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

BROWSER = shutil.which("chromium") or shutil.which("chromium-browser")
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars"]

# Each case: name, input bytes, output name, whether a page is written, names the page must show.
CASES = [
    ("lossy", b"A,B\nB,C\n\nA->B\n", "out.txt", True, []),
    ("several_passes", b"A,B\nB,C\nC,D\n\nC->D\nB->C\n", "out.txt", True, []),
    ("ten_rows", b"Z\nZ\nZ\nZ\nZ\nZ\nZ\nZ\nY\nY\nX\n\nY->X\n", "out.txt", True, []),
    ("two_groups", b"A,C\nA\nB\nB\n\nB->A\nA->C\n", "out.txt", True, []),
    ("markup_in_names", b'<script>alert(1)</script>,A&B\nA&B,"C"\n\nA&B->"C"\n', "out.txt", True,
     ["<script>alert(1)</script>", "A&B", '"C"']),
    ("utf8_names", "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n".encode(), "out.txt", True,
     ["Név", "Város"]),
    ("windows_1250_names", b"N\xe9v,V\xe1ros\nV\xe1ros,\xd5rs\n\nV\xe1ros->\xd5rs\n", "out.txt", True,
     ["Név", "Város", "Őrs"]),
    ("output_ending_in_html", b"A,B\nB,C\n\nB->C\n", "ki.html", True, []),
    ("refused_run", b"A,B\nB,C\n\nb->C\n", "out.txt", False, []),
    # Thirteen long names: the console heads the columns by their numbers, the page too with
    # the names in the titles, within an A4 page's width.
    ("wide_names", ("Hallgató_azonosító,Tantárgy_kódja,Oktató_neve,Félév,Jegy,Terem,Időpont\n"
                    "Terem,Időpont,Kar,Szak,Évfolyam,Csoport,Email,Telefon\n\n"
                    "Hallgató_azonosító->Email\nTantárgy_kódja->Oktató_neve\nTerem->Kar\n").encode(),
     "out.txt", True, ["Hallgató_azonosító", "Telefon"]),
    # Fifty columns, every one changed in one step: the tableaux come in parts.
    ("fifty_columns", (",".join(f"N{i:02}" for i in range(50)) + "\nN00\n" +
                       "".join(f"N{i:02}\n" for i in range(2, 29)) + "\nN00->" +
                       ",".join(f"N{i:02}" for i in range(1, 50)) + "\n").encode(),
     "out.txt", True, ["N00", "N49"]),
    # A chain of ten: each step changes another column; each tableau is one table within A4.
    ("ten_column_chain", ("\n".join(f"X{i},X{i + 1}" for i in range(1, 10)) + "\n\n" +
                          "\n".join(f"X{i + 1}->X{i}" for i in range(1, 10)) + "\n").encode(),
     "out.txt", True, ["X1", "X10"]),
    # A line of the input longer than the page wraps.
    ("long_input_line", ("A,B\nB,C\n\nB->C\n\n" + "x" * 400 + "\n").encode(), "out.txt", True,
     []),
    # 600 steps: the first 60 drawn, the rest only their changes.
    ("long_chase", ("\n".join(f"A{i},A{i + 1}" for i in range(1, 26)) + "\n\n" +
                    "\n".join(f"A{i}->A{i + 1}" for i in range(25, 0, -1)) + "\n" +
                    "\n".join(f"A{i + 1}->A{i}" for i in range(1, 26)) + "\n").encode(),
     "out.txt", True, []),
]


class Dom(html.parser.HTMLParser):
    """The tables of class tableau, the element with id verdict, and every tag seen."""

    def __init__(self):
        super().__init__()
        self.tables, self.tags, self.verdict = [], [], None
        self.row = self.cell = None
        self.in_del = self.in_verdict = False
        # the td.nf cells; the suggestion's cells; the BCNF result's cells
        self.forms, self.synthesis, self.bcnf = [], [], []
        self.in_nf = self.in_synthesis = self.in_bcnf = False
        self.table = []  # the classes of the table at hand
        self.part_row, self.skip_label = 0, False  # in a tableau's later part
        self.summary, self.in_summary = [], False  # the lines of the box of answers

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.append(tag)
        classes = (a.get("class") or "").split()
        if tag == "table":
            self.table = classes
        if tag == "td" and "nf" in classes:
            self.in_nf = True
            self.forms.append("")
        elif tag == "td" and "synthesis" in self.table:
            self.in_synthesis = True
            self.synthesis.append("")
        elif tag == "td" and "bcnf" in self.table:
            self.in_bcnf = True
            self.bcnf.append("")
        if tag == "table" and "tableau" in classes:
            # A part after the first goes on with the same tableau, its rows with their labels.
            self.part_row = 0
            if "cont" not in classes:
                self.tables.append([])
        elif tag == "tr" and "tableau" in self.table:
            if "cont" in self.table:
                self.row = self.tables[-1][self.part_row]
                self.part_row += 1
                self.skip_label = True
            else:
                self.row = {"classes": classes, "cells": []}
                self.tables[-1].append(self.row)
        elif tag in ("td", "th") and self.row is not None:
            self.cell = {"tag": tag, "classes": classes, "text": "", "del": "",
                         "title": a.get("title")}
            if self.skip_label:
                self.skip_label = False
            else:
                self.row["cells"].append(self.cell)
        elif tag == "del":
            self.in_del = True
        if a.get("id") == "summary":
            self.in_summary = True
        elif tag == "p" and self.in_summary:
            self.summary.append("")
        if a.get("id") == "verdict":
            self.in_verdict, self.verdict = True, ""

    def handle_endtag(self, tag):
        if tag == "del":
            self.in_del = False
        elif tag in ("td", "th"):
            self.cell = None
            self.in_nf = self.in_synthesis = self.in_bcnf = False
        if tag == "table":
            self.table = []
        elif tag == "tr":
            self.row = None
        elif tag == "p":
            self.in_verdict = False
        elif tag == "div":
            self.in_summary = False

    def handle_data(self, data):
        if self.in_summary and self.summary:
            self.summary[-1] += data
        if self.in_nf:
            self.forms[-1] += data
        elif self.in_synthesis:
            self.synthesis[-1] += data
        elif self.in_bcnf:
            self.bcnf[-1] += data
        if self.cell is not None:
            self.cell["del" if self.in_del else "text"] += data
        if self.in_verdict:
            self.verdict += data


def console_tables(trace):
    """The tableaux of the console trace, in order: rows of cells, and each step's groups."""
    lines = trace.split("\n")
    tables, groups = [], []
    i = 0
    while i < len(lines):
        line = lines[i]
        step = re.match(r"\d+\. kör, \d+\. függőség\b.*", line)
        if line in ("Kezdő tabló:",) or line.startswith("Végső tabló") or step:
            header = line
            i += 1
            # A header may wrap onto lines four blanks in; the change lines hold an arrow.
            while step and lines[i].startswith("    ") and " -> " not in lines[i]:
                header += " " + lines[i].strip()
                i += 1
            while step and re.match(r"    \S.*: .* -> ", lines[i]):
                i += 1
            rows = []
            while lines[i] != "":
                rows.append(re.split(r"  +", lines[i].strip()))
                i += 1
            if not rows:  # a step past those drawn
                i += 1
                continue
            tables.append(rows)
            if step:
                found = header.rsplit("egyező sorok: ", 1)[1]
                groups.append({int(r) for r in re.findall(r"r(\d+)", found)})
            else:
                groups.append(set())
        i += 1
    return tables, groups


def verdict_line(trace):
    """The verdict's line of the console trace."""
    return re.search(r"^Eredmény: .*$", trace, re.M).group(0)


# A page that measures another in an A4 page's width between the margins (180 mm), as the
# browser lays it out: every table and the input's copy within it.
FIT = """<!DOCTYPE html><html><body>
<iframe id="f" style="width:680px;height:2000px;border:0"></iframe><pre id="result">waiting</pre>
<script>
const f = document.getElementById("f");
f.onload = () => {
  const d = f.contentDocument, w = d.documentElement.clientWidth, out = [];
  for (const el of d.querySelectorAll("table, pre"))
    if (el.getBoundingClientRect().right > w + 0.5 || el.scrollWidth > el.clientWidth + 1)
      out.push(el.tagName + "." + el.className + " " + el.getBoundingClientRect().right);
  document.getElementById("result").textContent = out.length ? out.join("; ") : "FIT";
};
f.src = location.hash.slice(1);
</script></body></html>"""


def fits(folder, page):
    """What of the page passes an A4 page's width, or FIT."""
    wrapper = os.path.join(folder, "fit.html")
    with open(wrapper, "w") as f:
        f.write(FIT)
    dom = subprocess.run([BROWSER, *FLAGS, "--allow-file-access-from-files",
                          "--virtual-time-budget=5000", "--dump-dom",
                          "file://" + wrapper + "#file://" + page], capture_output=True)
    found = re.search(r'<pre id="result">(.*?)</pre>', dom.stdout.decode(), re.S)
    return found.group(1) if found else "no result"


def not_blank(png):
    """True when the PNG screenshot holds pixels that are not white."""
    data, pos, idat = open(png, "rb").read(), 8, b""
    while pos < len(data):
        n = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    raw = zlib.decompress(idat)
    dark = sum(1 for b in raw[::7] if b < 0x80)
    return dark > len(raw[::7]) // 1000


def check_page(name, lossless, folder, out_name, shown_names):
    failures = []

    def expect(cond, what):
        if not cond:
            failures.append(f"{name}: {what}")

    run = subprocess.run([lossless, "-t", "--html", "in.txt", out_name], cwd=folder,
                         stdin=subprocess.DEVNULL, capture_output=True)
    console = run.stdout.decode()
    page = os.path.join(folder, re.search(r"A lépések weblapja: (.*)\n", console).group(1))
    expect(os.path.exists(page), "no page")
    if failures:
        return failures
    trace = console[console.index("Oszlopok:"):]
    tables, groups = console_tables(trace)
    dom_text = subprocess.run([BROWSER, *FLAGS, "--dump-dom", "file://" + page],
                              capture_output=True).stdout.decode()
    dom = Dom()
    dom.feed(dom_text)
    steps = len(re.findall(r"^\d+\. kör, ", trace, re.M))
    drawn = min(steps, 60)
    expect(len(dom.tables) == drawn + 2, f"{len(dom.tables)} tableaux for {steps} steps")
    expect(len(tables) == drawn + 2, f"{len(tables)} tableaux on the console for {steps} steps")
    expect((steps > 60) == ("(A további lépéseknél csak a változások" in trace), "the line of the "
           "steps undrawn")

    for t, (want, got) in enumerate(zip(tables, dom.tables)):
        expect(len(want) == len(got), f"tableau {t}: {len(got)} rows, not {len(want)}")
        for r, (wrow, grow) in enumerate(zip(want, got)):
            cells = [c["text"] for c in grow["cells"]]
            expect(cells == [c.rstrip("*") for c in wrow] or (r == 0 and cells[1:] == wrow),
                   f"tableau {t} row {r}: {cells} against {wrow}")
            changed = ["changed" in c["classes"] for c in grow["cells"]]
            expect(changed == [c.endswith("*") for c in wrow] or r == 0,
                   f"tableau {t} row {r}: changed {changed}")
            for c in grow["cells"]:
                expect(("changed" in c["classes"]) == (c["del"] != ""), f"tableau {t}: {c}")
            if r > 0:
                expect(("agree" in grow["classes"]) == (r in groups[t]),
                       f"tableau {t} row {r}: agree {grow['classes']}")
    verdict = verdict_line(trace)
    expect(dom.verdict == verdict, f"verdict {dom.verdict!r}, not {verdict!r}")
    full = re.search(r"^Az r(\d+) sor", trace, re.M)
    final = dom.tables[-1] if dom.tables else []
    marked = [r for r, row in enumerate(final) if "full" in row["classes"]]
    expect(marked == ([int(full.group(1))] if full else []), f"full rows {marked}")
    headers = [c["title"] or c["text"] for c in final[0]["cells"]] if final else []
    for n in shown_names:
        expect(n in headers, f"name {n!r} not shown as text: {headers}")
    fit = fits(folder, page)
    expect(fit == "FIT", f"wider than an A4 page: {fit}")
    # The exam: each component's form in its own cell, the suggestion's components in a table.
    flat = trace.replace("\n    ", " ")
    part = flat[flat.index("\nNormálformák:\n"):].split("\n\n")[0].split("\n")[2:]
    forms = [m.group(1) if m else "?"
             for m in (re.search(r"; (BCNF|3NF|2NF|1NF)[.,]", line) for line in part)]
    expect(dom.forms == forms, f"forms {dom.forms}, not {forms}")
    # The answers first, one line each, as the trace gives them.
    kept = re.search(r"^Függőségőrzés: (igen|nem)", trace, re.M).group(0)
    rows = [line.split(": ")[0] for line in part]
    summary = [verdict_line(trace), kept] + [f"{r}: {'nem vizsgálható' if f == '?' else f}"
                                             for r, f in zip(rows, forms)]
    got = [line.strip() for line in dom.summary]
    expect(got == summary, f"summary {got}, not {summary}")
    # The suggestion's and the BCNF result's components, by number, as the trace lists them.
    def numbered(label):
        found = re.search(r"^" + re.escape(label) + r" (\(1\) .*?)(; vesztes.*)?$", flat, re.M)
        return ["{" + p.split(") ", 1)[1] + "}" for p in found.group(1).split("; ")] \
            if found else []
    parts = numbered("Javaslat (3NF-szintézis):")
    expect(dom.synthesis == parts, f"suggestion {dom.synthesis}, not {parts}")
    bcnf = numbered("BCNF-eredmény:")
    expect(dom.bcnf == bcnf, f"BCNF result {dom.bcnf}, not {bcnf}")
    expect(("BCNF-felbontás:" in trace) and (bool(bcnf) != ("nem kell bontani" in trace)),
           "the BCNF decomposition, or that none is needed")
    expect("script" not in dom.tags, "a script element")
    shot = os.path.join(folder, "shot.png")
    subprocess.run([BROWSER, *FLAGS, "--window-size=1000,1400", "--screenshot=" + shot,
                    "file://" + page], capture_output=True)
    expect(os.path.exists(shot) and not_blank(shot), "blank screenshot")
    pdf = os.path.join(folder, "page.pdf")
    subprocess.run([BROWSER, *FLAGS, "--print-to-pdf=" + pdf, "--no-pdf-header-footer",
                    "file://" + page], capture_output=True)
    expect(os.path.exists(pdf) and open(pdf, "rb").read(5) == b"%PDF-", "no PDF")
    if os.path.exists(pdf):
        data = open(pdf, "rb").read()
        boxes = set(re.findall(rb"/MediaBox\s*\[([^\]]*)\]", data))
        pages = len(re.findall(rb"/Type\s*/Page\b(?!s)", data))
        expect(all([round(float(x)) for x in b.split()[2:]] == [595, 842] for b in boxes),
               f"not A4: {boxes}")
        expect(pages >= 1 + (len(dom.tables) > 3), f"{pages} pages for {len(dom.tables)} tableaux")
    return failures


QUESTIONS = ["veszteségmentes-e ρ (tablóval)?", "függőségőrző-e?", "a séma kulcsai",
             "az egyes komponensek normálformája", "egy minimális fedés", "3NF-szintézis",
             "BCNF-felbontás"]


def pdf_pages(browser_page, folder, name):
    """The pages of browser_page printed to a PDF, and whether each is A4."""
    pdf = os.path.join(folder, name + ".pdf")
    subprocess.run([BROWSER, *FLAGS, "--print-to-pdf=" + pdf, "--no-pdf-header-footer",
                    "file://" + browser_page], capture_output=True)
    if not os.path.exists(pdf):
        return 0, False
    data = open(pdf, "rb").read()
    boxes = set(re.findall(rb"/MediaBox\s*\[([^\]]*)\]", data))
    a4 = all([round(float(x)) for x in b.split()[2:]] == [595, 842] for b in boxes)
    return len(re.findall(rb"/Type\s*/Page\b(?!s)", data)), a4


def check_sheet(lossless, size, count):
    """A teacher's sheet of count exercises: on the sheet a section an exercise with its
    statement and the seven questions, at most a printed A4 page each; on the key a section an
    exercise, the seed in its heading and nowhere on the sheet; both shown, not blank."""
    name = f"sheet {size} {count}"
    failures = []

    def expect(cond, what):
        if not cond:
            failures.append(f"{name}: {what}")

    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([lossless, "--feladatsor", str(count), "lap", "--meret", size,
                              "--mag", "4242"], cwd=folder, stdin=subprocess.DEVNULL,
                             capture_output=True)
        expect(run.returncode == 0, f"status {run.returncode}: {run.stderr.decode()}")
        if failures:
            return failures
        sheet = os.path.join(folder, "lap", "feladatlap.html")
        key = os.path.join(folder, "lap", "megoldasok.html")
        for page, cls in ((sheet, "exercise"), (key, "answers")):
            dom = subprocess.run([BROWSER, *FLAGS, "--dump-dom", "file://" + page],
                                 capture_output=True).stdout.decode()
            sections = re.findall(r'<section class="' + cls + r'">(.*?)(?=<section class="'
                                  + cls + r'">|</body>)', dom, re.S)
            expect(len(sections) == count, f"{len(sections)} sections on {page}")
            for k, s in enumerate(sections, 1):
                head = f"{k}. feladat (feladat-{k:02}.txt)"
                expect(f"<h2>{head}</h2>" in s, f"{page}: no heading {head}")
                for part in ("<p>R(", "<p>F = {", "<p>ρ = ("):
                    expect(part in s, f"{page}, exercise {k}: no {part}")
                if cls == "exercise":
                    expect(re.findall(r"<li>(.*?)</li>", s) == QUESTIONS,
                           f"exercise {k}: questions {re.findall(r'<li>(.*?)</li>', s)}")
                else:
                    expect("Végső tabló" in s and "Minimális fedés" in s and "BCNF-" in s
                           and "Javaslat (3NF-szintézis)" in s, f"answers {k} not whole")
            expect(("4242" in dom) == (cls == "answers"), f"the seed on {page}")
            expect("script" not in re.findall(r"<(\w+)", dom), f"a script element on {page}")
            shot = os.path.join(folder, cls + ".png")
            subprocess.run([BROWSER, *FLAGS, "--window-size=1000,1400", "--screenshot=" + shot,
                            "file://" + page], capture_output=True)
            expect(os.path.exists(shot) and not_blank(shot), f"blank screenshot of {page}")
        pages, a4 = pdf_pages(sheet, folder, "sheet")
        expect(a4, "the sheet not on A4")
        expect(1 <= pages <= count, f"{pages} printed pages for {count} exercises")
        pages, a4 = pdf_pages(key, folder, "key")
        expect(a4 and pages >= count, f"{pages} printed pages of answers for {count} exercises")
    return failures


def main():
    lossless, examples = os.path.abspath(sys.argv[1]), sys.argv[2]
    if BROWSER is None:
        print("make test-html needs Chromium: install chromium")
        return 1
    cases = [(f"example {e}", open(os.path.join(examples, e), "rb").read(), "out.txt", True, [])
             for e in sorted(os.listdir(examples))]
    failures = []
    for name, text, out_name, writes, names in cases + CASES:
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "in.txt"), "wb") as f:
                f.write(text)
            if writes:
                failures += check_page(name, lossless, folder, out_name, names)
            else:
                subprocess.run([lossless, "-t", "--html", "in.txt", out_name], cwd=folder,
                               stdin=subprocess.DEVNULL, capture_output=True)
                pages = [p for p in os.listdir(folder) if p.endswith(".html")]
                if pages:
                    failures.append(f"{name}: a refused run wrote {pages}")
        print(("ok   " if not any(f.startswith(name + ":") for f in failures) else "FAIL ") + name)
    for size, count in (("kicsi", 3), ("kozepes", 12), ("nagy", 8)):
        found = check_sheet(lossless, size, count)
        failures += found
        print(("ok   " if not found else "FAIL ") + f"sheet {size} {count}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
