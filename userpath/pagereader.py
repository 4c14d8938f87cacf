"""A page of a PDF read back by pdfminer for where its texts stand among its
lines: the glyphs' boxes and the band their ink takes, the line segments
with their widths (the lines apart from the texts, to find a line's ink in
a text's box), the map's neat line (the largest rectangle stroked short of
the page itself), the ticks on it, the grid's crosses, the lines drawn
heavier than most, and the small closed figures (the symbols); the
knock-outs, shapes in the page's white stroked or filled about texts drawn
over the lines in the page's colour (white, or the colour of the last fill
of the whole page, a CGM's background), which hide the lines drawn before
them.  Points from the
page's lower left, y up, as PDF has them."""

import math

from pdfminer.converter import PDFPageAggregator
from pdfminer.layout import LAParams, LTChar, LTCurve, LTFigure, LTLine, LTRect, LTTextContainer
from pdfminer.pdfinterp import PDFPageInterpreter, PDFResourceManager
from pdfminer.pdfpage import PDFPage

# A rectangle at least this long (points) each way may be the neat line.
LONG = 100.0
ON = 1.0  # points: a point this near a line lies on it
# A closed figure this large across, in the page's usual glyph sizes, is a
# symbol: smaller ones are dots, larger ones outlines.
DOT = 0.2
SYMBOL = 1.5
# The height of capitals and figures, of a glyph's size.
CAPITALS = 0.66
# A line this much wider than most of the page's is heavier than they.
HEAVIER = 1.05
# A colour this near the page's is the page's.
SAME = 0.01


def _colour(colour):
    """A colour as three components; None: none or not one of RGB or grey."""
    values = colour if isinstance(colour, (tuple, list)) else (colour,)
    if not values or not all(isinstance(v, (int, float)) for v in values):
        return None
    return tuple(values) * 3 if len(values) == 1 else tuple(values) if len(values) == 3 else None


def _same(a, b):
    a, b = _colour(a), _colour(b)
    return a is not None and b is not None and all(abs(x - y) <= SAME for x, y in zip(a, b))


class Glyph:
    def __init__(self, char):
        self.text = char.get_text()
        self.box = char.bbox
        a, b, c, d, e, f = char.matrix
        self.upright = abs(b) < 1e-6 and abs(c) < 1e-6
        self.size = char.size
        self.origin = (e, f)
        self.knocked = -1  # the order of the knock-out under it; -1: none
        # a quarter turn: up along -x (counter-clockwise) or +x
        self.turn = 0 if self.upright else (1 if b > 0 and abs(a) < 1e-6 else -1 if b < 0 and abs(a) < 1e-6 else None)

    def body(self):
        """The box of the letter's body, clear of the ascent and descent
        that its neighbours' lines may touch: across the text's height the
        middle half."""
        x0, y0, x1, y1 = self.box
        if self.upright:
            h = y1 - y0
            return (x0 + 0.1 * (x1 - x0), y0 + 0.3 * h, x1 - 0.1 * (x1 - x0), y1 - 0.3 * h)
        w = x1 - x0
        return (x0 + 0.3 * w, y0 + 0.1 * (y1 - y0), x1 - 0.3 * w, y1 - 0.1 * (y1 - y0))

    def ink(self):
        """The band the ink of capitals and figures takes: from the
        baseline up to their height, across the middle nine tenths of the
        glyph's advance; the body for a glyph turned otherwise than level
        or by a quarter."""
        x0, y0, x1, y1 = self.box
        if self.turn == 0:
            h = y1 - y0
            return (x0 + 0.05 * (x1 - x0), self.origin[1], x1 - 0.05 * (x1 - x0), self.origin[1] + CAPITALS * h)
        if self.turn is None:
            return self.body()
        w = x1 - x0  # the glyph's size across a turned line
        base = self.origin[0]
        x = (base - CAPITALS * w, base) if self.turn > 0 else (base, base + CAPITALS * w)
        return (x[0], y0 + 0.05 * (y1 - y0), x[1], y1 - 0.05 * (y1 - y0))


class _PageWidths(PDFPageAggregator):
    """pdfminer's layout with the lines' widths on the page (points), as
    the path's transform draws them, not in the path's own units."""

    def paint_path(self, gstate, stroke, fill, evenodd, path):
        a, b, c, d = self.ctm[:4]
        drawn = gstate.copy()
        drawn.linewidth = (gstate.linewidth or 0) * math.sqrt(abs(a * d - b * c))
        super().paint_path(drawn, stroke, fill, evenodd, path)


def _pages(pdf):
    with open(pdf, "rb") as f:
        resources = PDFResourceManager()
        device = _PageWidths(resources, laparams=LAParams())
        interpreter = PDFPageInterpreter(resources, device)
        for page in PDFPage.get_pages(f):
            interpreter.process_page(page)
            yield device.get_result()


class Page:
    def __init__(self, pdf, page_number=0):
        self.glyphs = []
        self.words = []  # (text, box) of the text lines' words as pdfminer groups them
        self.segments = []
        self.closed = []  # the boxes of closed figures
        self.rectangles = []  # the boxes of stroked rectangles
        self.out_and_back = []  # the lines drawn out from a point and back
        self.crosses = []  # the segments of the grid's crosses
        self.stroked = []  # (segment, line width) of every line stroked
        self.knockouts = []  # (box, order) of the shapes in the page's white
        self.order_of = {}  # segment: the order it was drawn in, last
        self._order = 0
        self.paper = (1, 1, 1)  # the page's colour
        for i, page in enumerate(_pages(pdf)):
            if i != page_number:
                continue
            self.width, self.height = page.width, page.height
            self._walk(page)
            break
        self.frame = self._neat_line()
        # the symbols: closed figures about as large as the glyphs
        sizes = sorted(g.size for g in self.glyphs)
        usual = sizes[len(sizes) // 2] if sizes else 0.0
        self.closed = [b for b in self.closed if DOT * usual <= max(b[2] - b[0], b[3] - b[1]) <= SYMBOL * usual]
        # each glyph under the last knock-out about its middle: the lines
        # drawn before it do not show there
        for g in self.glyphs:
            x, y = (g.box[0] + g.box[2]) / 2, (g.box[1] + g.box[3]) / 2
            g.knocked = max((o for b, o in self.knockouts if b[0] <= x <= b[2] and b[1] <= y <= b[3]), default=-1)

    def hidden(self, glyph, segment):
        """Whether a knock-out drawn after the segment hides it about the
        glyph."""
        return self.order_of.get(segment, math.inf) < glyph.knocked

    def _walk(self, layout):
        for item in layout:
            if isinstance(item, LTChar):
                if item.get_text().strip():
                    self.glyphs.append(Glyph(item))
            elif isinstance(item, LTTextContainer):
                self._walk(item)
            elif isinstance(item, LTFigure):
                self._walk(item)
            elif isinstance(item, (LTRect, LTLine, LTCurve)):
                self._order += 1
                pts = list(item.pts)
                stroke, fill = getattr(item, "stroke", False), getattr(item, "fill", False)
                x0, y0, x1, y1 = item.bbox
                if fill and not stroke and x1 - x0 >= 0.99 * self.width and y1 - y0 >= 0.99 * self.height:
                    self.paper = getattr(item, "non_stroking_color", None) or self.paper  # the page's ground
                    continue
                if (stroke and _same(getattr(item, "stroking_color", None), self.paper)) or \
                        (fill and not stroke and _same(getattr(item, "non_stroking_color", None), self.paper)):
                    reach = (getattr(item, "linewidth", 0) or 0) / 2 if stroke else 0.0
                    self.knockouts.append(((x0 - reach, y0 - reach, x1 + reach, y1 + reach), self._order))
                    continue
                if isinstance(item, LTRect) and len(pts) < 4:
                    x0, y0, x1, y1 = item.bbox
                    pts = [(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)]
                for p, q in zip(pts, pts[1:]):
                    if p != q:
                        self.segments.append((p, q))
                        self.order_of[(p, q)] = self._order
                        if getattr(item, "stroke", False):
                            self.stroked.append(((p, q), getattr(item, "linewidth", 0) or 0))
                if self._cross(pts):
                    self.crosses += [(p, q) for p, q in zip(pts, pts[1:]) if p != q]
                # a tick: from a point on the edge in and back to it
                if len(pts) >= 3 and math.dist(pts[0], pts[2]) < ON and math.dist(pts[0], pts[1]) >= ON:
                    self.out_and_back.append((pts[0], pts[1]))
                x0, y0, x1, y1 = item.bbox
                closed = len(pts) >= 3 and math.dist(pts[0], pts[-1]) < ON or getattr(item, "fill", False)
                if closed and getattr(item, "stroke", False) and self._rectangle(pts):
                    self.rectangles.append(item.bbox)
                if closed and not self._cross(pts):
                    self.closed.append(item.bbox)
            elif hasattr(item, "__iter__"):
                self._walk(item)

    @staticmethod
    def _cross(pts):
        """The grid's cross: five points, a bar across and one up."""
        return len(pts) == 5 and abs(pts[0][1] - pts[1][1]) < ON and abs(pts[3][0] - pts[4][0]) < ON

    @staticmethod
    def _rectangle(pts):
        """Four or five points of a rectangle with level and upright sides."""
        corners = [p for i, p in enumerate(pts) if i == 0 or math.dist(p, pts[i - 1]) >= ON]
        if len(corners) > 1 and math.dist(corners[0], corners[-1]) < ON:
            corners.pop()
        if len(corners) != 4:
            return False
        return all(abs(p[0] - q[0]) < ON or abs(p[1] - q[1]) < ON for p, q in zip(corners, corners[1:] + corners[:1]))

    def _neat_line(self):
        """The largest rectangle stroked, long on each side and short of the
        page, with ticks on it when one has (a final border's lines about
        the map have none): (left, bottom, right, top), or None."""
        page = self.width * self.height
        found = [b for b in self.rectangles if b[2] - b[0] >= LONG and b[3] - b[1] >= LONG
                 and (b[2] - b[0]) * (b[3] - b[1]) < 0.95 * page]
        ticked = [b for b in found if self._ticks_on(b)]
        return max(ticked or found, key=lambda b: (b[2] - b[0]) * (b[3] - b[1])) if found else None

    def _ticks_on(self, box):
        """Whether lines go out from the rectangle's sides and back."""
        l, b, r, t = box
        return any(((abs(p[1] - b) < ON or abs(p[1] - t) < ON) and l - ON <= p[0] <= r + ON) or
                   ((abs(p[0] - l) < ON or abs(p[0] - r) < ON) and b - ON <= p[1] <= t + ON)
                   for p, _ in self.out_and_back)

    def frame_lines(self):
        """The neat line's four sides and the ticks on it (drawn from a
        point on it in and back): segments."""
        if not self.frame:
            return []
        l, b, r, t = self.frame
        lines = [((l, b), (r, b)), ((r, b), (r, t)), ((r, t), (l, t)), ((l, t), (l, b))]
        for p, q in self.out_and_back:
            on_side = ((abs(p[1] - b) < ON or abs(p[1] - t) < ON) and l - ON <= p[0] <= r + ON) or \
                ((abs(p[0] - l) < ON or abs(p[0] - r) < ON) and b - ON <= p[1] <= t + ON)
            if on_side:
                lines.append((p, q))
        return lines

    def heavy_lines(self):
        """The segments stroked wider than most of the page's segments are."""
        counts = {}
        for _, w in self.stroked:
            counts[round(w, 3)] = counts.get(round(w, 3), 0) + 1
        if not counts:
            return []
        usual = max(counts, key=lambda w: (counts[w], -w))
        return [seg for seg, w in self.stroked if w > usual * HEAVIER and w > 0]

    def struck(self, lines=None):
        """The glyphs whose ink a line runs through, of the frame and the
        ticks on it unless others are given: (text, box, segment)."""
        found = []
        lines = self.frame_lines() if lines is None else lines
        for g in self.glyphs:
            ink = g.ink()
            for p, q in lines:
                if segment_meets(p, q, ink) and not self.hidden(g, (p, q)):
                    found.append((g.text, g.box, (p, q)))
                    break
        return found

    def inked_texts(self, skip=(), clip=None):
        """The glyphs whose box a stroked line's ink meets (the line with
        its width), but those whose middle lies in one of the boxes `skip`
        (points, y up): (text, box, segment, width).  With `clip` (a box)
        the page is clipped to it: only the lines' parts inside it are
        drawn."""
        lines = []
        for (p, q), w in self.stroked:
            cut = clip_segment(p, q, clip) if clip else (p, q)
            if cut:
                lines.append((cut, w, (p, q)))
        found = []
        for g in self.glyphs:
            x, y = (g.box[0] + g.box[2]) / 2, (g.box[1] + g.box[3]) / 2
            if any(b[0] <= x <= b[2] and b[1] <= y <= b[3] for b in skip):
                continue
            for (p, q), w, drawn in lines:
                reach = max(w, 0.0) / 2.0
                x0, y0, x1, y1 = g.box
                if segment_meets(p, q, (x0 - reach, y0 - reach, x1 + reach, y1 + reach)) and \
                        not self.hidden(g, drawn):
                    found.append((g.text, g.box, (p, q), w))
                    break
        return found

    def on_symbols(self):
        """The glyphs whose ink touches a symbol: (text, box, symbol box)."""
        found = []
        for g in self.glyphs:
            ink = g.ink()
            for s in self.closed:
                if overlap(ink, s):
                    found.append((g.text, g.box, s))
                    break
        return found


def overlap(a, b, by=0.0):
    return min(a[2], b[2]) - max(a[0], b[0]) > by and min(a[3], b[3]) - max(a[1], b[1]) > by


def segment_meets(p, q, box):
    """Whether the segment from p to q runs into the box."""
    x0, y0, x1, y1 = box
    if max(p[0], q[0]) <= x0 or min(p[0], q[0]) >= x1 or max(p[1], q[1]) <= y0 or min(p[1], q[1]) >= y1:
        return False
    dx, dy = q[0] - p[0], q[1] - p[1]
    sides = [dx * (y - p[1]) - dy * (x - p[0]) for x in (x0, x1) for y in (y0, y1)]
    return not (all(s > 0 for s in sides) or all(s < 0 for s in sides))


def clip_segment(p, q, box):
    """The part of the segment from p to q inside the box (its edges
    included), or None."""
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for d, low, high, at in ((dx, box[0], box[2], p[0]), (dy, box[1], box[3], p[1])):
        if d == 0:
            if at < low - ON or at > high + ON:
                return None
            continue
        a, b = (low - ON - at) / d, (high + ON - at) / d
        t0, t1 = max(t0, min(a, b)), min(t1, max(a, b))
        if t0 > t1:
            return None
    return (p[0] + t0 * dx, p[1] + t0 * dy), (p[0] + t1 * dx, p[1] + t1 * dy)
