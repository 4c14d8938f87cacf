#!/usr/bin/env python3
"""Checks the diagram of docs/architecture.md against the build's targets.

    check_architecture.py <architecture.md> <targets.tsv> [--draft]

targets.tsv is written by docs/CMakeLists.txt at the end of the configure
step: a target a line with its type, folder, link libraries, the modules it
loads at run time (tambrin_loads) and its sources.

The diagram (the page's first mermaid block) draws every library and
program of the tree except the tests' own: "A --> B" where A links B,
"A -.-> B" where A loads or starts B at run time.  Interface and object
libraries are not drawn: what they link is linked by their users.  A line
"%% A: T1 T2" draws the targets T1 and T2 as part of A.  A link arrow is
drawn only where no other path of link arrows leads already; load arrows
are drawn all.  The tables of the section "## Layers" give each node
a row: the node, what it is, the nodes it links (its arrows) and those it
loads.  --draft prints the arrows the build asks for.
"""
import re
import sys

NODE_TYPES = {"EXECUTABLE", "SHARED_LIBRARY", "STATIC_LIBRARY", "MODULE_LIBRARY"}
PASS_THROUGH = {"INTERFACE_LIBRARY", "OBJECT_LIBRARY"}
LEFT_OUT_FOLDERS = ("fuzz", "bench", "userpath")


def read_targets(path):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 6:
                continue
            name, kind, folder, links, loads, sources = fields[:6]
            targets[name] = {
                "type": kind,
                "folder": folder,
                "links": links.split(),
                "loads": loads.split(),
                "sources": sources.split(),
            }
    return targets


def is_tests_own(name, target):
    if "test" in name.lower():
        return True
    top = target["folder"].split("/")[0]
    if top in LEFT_OUT_FOLDERS:
        return True
    sources = target["sources"]
    return bool(sources) and all("tests" in re.split(r"[/\\]", s) for s in sources)


def link_names(entry, targets):
    """The targets named by one entry of a link list ($<LINK_ONLY:X> and
    the like included)."""
    return [p for p in re.split(r"[$<>:,;]+", entry) if p in targets]


def real_graph(targets, group_of):
    """Link and load edges between the drawn nodes."""
    def linked(name, seen):
        # The drawn targets that `name` links, seen through interface and
        # object libraries.
        found = set()
        for entry in targets[name]["links"]:
            for dep in link_names(entry, targets):
                if dep in seen:
                    continue
                seen.add(dep)
                if dep in group_of:
                    found.add(dep)
                elif targets[dep]["type"] in PASS_THROUGH:
                    found |= linked(dep, seen)
        return found

    links, loads = set(), set()
    for name in group_of:
        for dep in linked(name, {name}):
            if group_of[dep] != group_of[name]:
                links.add((group_of[name], group_of[dep]))
        for dep in targets[name]["loads"]:
            if dep in group_of and group_of[dep] != group_of[name]:
                loads.add((group_of[name], group_of[dep]))
    return links, loads


def reachable(edges):
    out = {}
    for a, b in edges:
        out.setdefault(a, set()).add(b)

    def closure(start):
        seen, stack = set(), [start]
        while stack:
            for nxt in out.get(stack.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    stack.append(nxt)
        return seen
    return {a: closure(a) for a in out}


def reduction(edges):
    """The edges that no path through other edges replaces."""
    out = {}
    for a, b in edges:
        out.setdefault(a, set()).add(b)
    reach = reachable(edges)
    kept = set()
    for a, b in edges:
        if not any(b in reach.get(c, ()) for c in out[a] if c != b):
            kept.add((a, b))
    return kept


def read_diagram(path):
    text = open(path, encoding="utf-8").read()
    m = re.search(r"^```mermaid\n(.*?)^```", text, re.S | re.M)
    if not m:
        raise SystemExit(f"{path}: no mermaid block")
    nodes, links, loads, groups = set(), set(), set(), {}
    ident = r"([A-Za-z_][A-Za-z0-9_]*)"
    for raw in m.group(1).splitlines():
        line = raw.strip()
        g = re.fullmatch(r"%%\s*" + ident + r"\s*:\s*(.*)", line)
        if g:
            groups[g.group(1)] = g.group(2).split()
            continue
        if not line or line == "end" or line.startswith(("%%", "flowchart", "graph", "subgraph", "direction", "classDef", "class ", "style ", "linkStyle")):
            continue
        e = re.fullmatch(ident + r"\s*(-->|-\.->)\s*" + ident, line)
        if e:
            (links if e.group(2) == "-->" else loads).add((e.group(1), e.group(3)))
            continue
        n = re.match(ident + r"\s*[\[\(\{>]", line)
        if n:
            nodes.add(n.group(1))
            continue
        raise SystemExit(f"{path}: a line of the diagram this check does not read: {raw!r}")
    return nodes, links, loads, groups


def read_layer_rows(path):
    """Node -> (links, loads) of the rows under "## Layers"."""
    rows, section = {}, False
    for line in open(path, encoding="utf-8"):
        if line.startswith("## "):
            section = line.strip() == "## Layers"
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not section or len(cells) != 4 or not re.fullmatch(r"`[^`]+`", cells[0]):
            continue
        names = [set(re.findall(r"`([^`]+)`", c)) for c in (cells[2], cells[3])]
        rows[cells[0].strip("`")] = (names[0], names[1])
    return rows


def check_rows(rows, nodes, links, loads):
    errors = []
    for n in sorted(nodes - rows.keys()):
        errors.append(f"the layer tables have no row for {n}")
    for n in sorted(rows.keys() - nodes):
        errors.append(f"the layer tables have a row for {n}, which the diagram does not draw")
    for n in sorted(rows.keys() & nodes):
        for what, cell, edges in (("links", rows[n][0], links), ("loads", rows[n][1], loads)):
            drawn = {b for a, b in edges if a == n}
            if cell != drawn:
                errors.append(f"the row of {n} {what} {sorted(cell)}, the diagram {sorted(drawn)}")
    return errors


def check(md, tsv, draft=False):
    targets = read_targets(tsv)
    nodes, links, loads, groups = read_diagram(md)
    errors = []
    drawn = {n for n, t in targets.items() if t["type"] in NODE_TYPES and not is_tests_own(n, t)}
    group_of = {n: n for n in drawn}
    for head, members in groups.items():
        for m in members + [head]:
            if m not in drawn:
                errors.append(f"'%% {head}:' names {m}, which is no library or program of the build")
            else:
                group_of[m] = head
    heads = set(group_of.values())
    for n in sorted(heads - nodes):
        errors.append(f"the diagram lacks the node {n} ({targets[n]['type'].lower()} in {targets[n]['folder']}/)")
    for n in sorted(nodes - heads):
        errors.append(f"the diagram draws {n}, which is no library or program of the build")
    for a, b in sorted((links | loads)):
        for n in (a, b):
            if n not in nodes:
                errors.append(f"the arrow {a} -> {b} starts or ends at {n}, which is no node of the diagram")

    errors += check_rows(read_layer_rows(md), nodes, links, loads)
    real_links, real_loads = real_graph(targets, group_of)
    wanted = reduction(real_links)
    if draft:
        for a, b in sorted(wanted):
            print(f"  {a} --> {b}")
        for a, b in sorted(real_loads):
            print(f"  {a} -.-> {b}")
    reach = reachable(real_links)
    for a, b in sorted(links - real_links):
        errors.append(f"the diagram invents the link {a} --> {b}")
    for a, b in sorted(links & real_links - wanted):
        path = [c for c in reach.get(a, ()) if (a, c) in real_links and b in reach.get(c, ())]
        errors.append(f"the link {a} --> {b} is drawn, but {a} reaches {b} through {sorted(path)[0]} already")
    for a, b in sorted(wanted - links):
        errors.append(f"the diagram misses the link {a} --> {b}")
    for a, b in sorted(loads - real_loads):
        errors.append(f"the diagram invents the run-time load {a} -.-> {b}")
    for a, b in sorted(real_loads - loads):
        errors.append(f"the diagram misses the run-time load {a} -.-> {b}")
    return errors


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    errors = check(argv[1], argv[2], draft="--draft" in argv)
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} differences between {argv[1]} and the build")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
