// CKvCgmGenerator: writes a binary CGM metafile (ISO 8632-3, version 1):
// one metafile with one picture, real VDC, an indexed colour table of 255
// entries (announced as MAXIMUM COLOUR INDEX 127, the most LibreOffice
// reads), lines, polygons, circles, arcs and text.  The lease-map window's
// CGM export and the display map's CGM context both write through it.
//
// Units: positions and lengths are inches on paper; the picture's longer
// side is 1.0 VDC unit and the metric scale m (millimetres per VDC unit) is
// that side in millimetres, so a value v is written as v * 25.4 / m.  Line
// and edge widths are in 1/300 inch.  Colours are indexes 0 to 255.
//
// Layout for LibreOffice, whose import fits the VDC extent into a 4:3
// frame at the top of a 16:9 page and leaves out what falls below it, reads
// negative fixed-point values as huge ones, and centres every text on its
// point, hanging from it: the extent is the picture (or what it draws,
// CgmCentreOn) with a margin of 2 % of its height above and below, at least
// 16:9, that in its middle (positions moved by the margins, all values
// positive); every text is
// written centred on its cap line, the point moved there from the anchor.
//
// Encoding: every element starts with a 16-bit header (class in bits 15-12,
// element id in bits 11-5, parameter length in bits 4-0; 31 and a length
// word for lengths above 30, partitions for point lists of 4096 points or
// more); integers and enumerations are 16 bits, colour indexes 8 bits,
// reals and VDC values 32-bit fixed point (16.16) except the metric scale,
// a single-precision float; strings are a count byte and the characters;
// an odd parameter list gets a pad byte.  All values are high byte first.
//
// Attribute elements are written only when their value changes (the text
// font index and alignment go with every text).  One file is open from
// CgmBeginFile to CgmEndFile of an object; the state is the object's rather
// than the module's, so that two writers may run at once.  The file is
// written through a temporary that CgmEndFile renames into place once every
// write has succeeded.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvfs {
class AtomicFile;
}

// The text record of CgmText.
struct T_KV_CGM_TEXT
{
    std::string text;   // UTF-8, or Windows-1252 bytes
    int font = 0;       // 0: the first font of the font list
    char horz = 'l';    // 'l' left, 'c' centre, 'r' right, other normal
    char vert = 'a';    // 'b' caps' top, 'o' their middle, other baseline at the point
    double angle = 0.0; // degrees
    double x = 0.0;     // inches
    double y = 0.0;
    double height = 0.0; // inches
    int colour = 0;
};

// A point of a stroke text: 1 a drawn segment leads to the next point, 0 a
// move leads to it, 2 the text ends here.
struct T_KV_CGM_STROKE_POINT
{
    double x = 0.0;
    double y = 0.0;
    int flag = 0;
};

class CKvCgmGenerator
{
public:
    // Colours of the colour table and the most points one partition holds.
    static constexpr int TABLE_COLOURS = 255;
    static constexpr int PARTITION_POINTS = 4095;
    // The MAXIMUM COLOUR INDEX the descriptor announces (the table still
    // holds TABLE_COLOURS entries).
    static constexpr int MAXIMUM_COLOUR_INDEX = 127;

    CKvCgmGenerator();
    ~CKvCgmGenerator();
    CKvCgmGenerator(const CKvCgmGenerator&) = delete;
    CKvCgmGenerator& operator=(const CKvCgmGenerator&) = delete;

    // Opens the file and writes the metafile and picture preamble; the
    // colour components are 0 to 1, indexes at or above `colours` are grey
    // 128.  False when the file cannot be created (Error() says why).
    bool CgmBeginFile(double width, double height, const std::string& path, const std::string& pictureName,
                      const float* red, const float* green, const float* blue, int colours);
    // The picture's size (inches) and the extent about it as CgmBeginFile
    // sets them, without a file: what a layout for the page measures before
    // the file is begun.  A picture of another size than the last one drops
    // the box CgmCentreOn gave.
    void CgmSizePicture(double width, double height);
    // The extent laid about a box of the picture (inches, what is drawn)
    // rather than about the picture: the box in the extent's middle with the
    // margins about it, so that a drawing that reaches beyond the picture or
    // stops short of it stands in the middle of the page.  CgmBeginFile
    // keeps it for a picture of the same size.
    void CgmCentreOn(double left, double bottom, double right, double top);
    // The box of what was written (or, without a file, dropped) since
    // CgmForgetDrawn: lines, fills and circles by their points, texts by
    // the box LibreOffice draws them in; inches on the picture.  False when
    // nothing was.
    bool CgmDrawn(double& left, double& bottom, double& right, double& top) const;
    void CgmForgetDrawn();
    // END PICTURE and END METAFILE, then the file takes its place; false,
    // with nothing left at the path, when any write failed.
    bool CgmEndFile();
    // Leaves the open file unwritten.
    void CgmAbortFile();
    bool IsOpen() const;
    const std::string& Error() const { return m_strError; }

    void CgmSetLineWidth(double width);
    void CgmSetLineType(int type);
    void CgmSetLineColour(int index);
    void CgmSetInteriorStyle(int style);
    void CgmSetFillColour(int index);
    void CgmSetEdgeWidth(double width);
    void CgmSetEdgeColour(int index);
    void CgmSetEdgeVisibility(bool on);

    void CgmPolyline(int n, const double* x, const double* y);
    // A polyline through the positions of `n` stroke points.
    void CgmPolyline(int n, const T_KV_CGM_STROKE_POINT* points);
    void CgmPolygon(int n, const double* x, const double* y);
    // Open lines as POLYGON SET elements under the interior style and edge
    // attributes in force (style 4, empty, for lines): a line is its points
    // from one whose flag is 1 (a drawn segment leads on) to the first of
    // another flag; each becomes a sub-polygon out along the line and back
    // with every edge visible, so the set draws the lines and nothing more.
    // Readers make one shape of a set where they make one of each POLYLINE.
    // A line of one point is left out; a set goes on in another element
    // rather than in partitions.
    void CgmLineSet(const std::vector<T_KV_CGM_STROKE_POINT>& points);
    // The most vertices one POLYGON SET element holds (10 bytes each).
    static constexpr int SET_VERTICES = 3276;
    void CgmCircle(double x, double y, double radius);
    // Centre, start vector, end vector, radius, close type (0 pie, 1 chord).
    void CgmArcCentreClose(double cx, double cy, double sx, double sy, double ex, double ey, double radius,
                           int close);
    void CgmText(const T_KV_CGM_TEXT& text);
    // As LibreOffice draws a TEXT on its page, LIBREOFFICE_PAGE_INCHES wide:
    // its em is this many times the text's height (set in steps, up to a
    // tenth smaller); its letters hang below the point the text is written
    // at (its cap line's middle), first by LibreOfficeDrop() whatever their
    // size, then from their capitals' tops to their descenders' feet,
    // LIBREOFFICE_BOX_TOP to LIBREOFFICE_BOX_BOTTOM ems up from the point so
    // lowered; and it is as wide as the font list's Times New Roman sets it
    // (S_EmWidth ems).
    static constexpr double LIBREOFFICE_EM_PER_HEIGHT = 1.665;
    static constexpr double LIBREOFFICE_BOX_TOP = -0.015;
    static constexpr double LIBREOFFICE_BOX_BOTTOM = -0.895;
    static constexpr double LIBREOFFICE_PAGE_INCHES = 28.0 / 2.54;
    static constexpr double LIBREOFFICE_DROP_POINTS = 3.45;
    // The drop on the picture, inches.
    double LibreOfficeDrop() const;
    // The point CgmText writes a text at (its cap line's middle), inches on
    // the picture; a text of 'c' and 'b' is written at its own point.
    void CapPoint(const T_KV_CGM_TEXT& text, double& x, double& y) const;
    // The width of a Latin-1 text set in Times New Roman, ems.
    static double S_EmWidth(const std::string& text);
    // The extent's width (the picture with its margins, at least 16:9),
    // inches: what LibreOffice fits across its page.
    double ExtentWidth() const;
    // The stroke-font points of a text at (x, y) (inches, angle in degrees);
    // writes nothing but the interior style 4 (empty).
    std::vector<T_KV_CGM_STROKE_POINT> CgmStrokeText(double x, double y, double angle, double height,
                                                     std::string_view text);
    // The same into `points` (cleared first), whose storage is kept from
    // text to text.
    void CgmStrokeText(double x, double y, double angle, double height, std::string_view text,
                       std::vector<T_KV_CGM_STROKE_POINT>& points);
    // Whether a TEXT element at `angle` degrees is level: LibreOffice
    // refuses a file with a TEXT at any other character orientation, so a
    // turned text is written as stroke text instead.
    static bool IsLevelText(double angle) { return std::abs(std::remainder(angle, 360.0)) <= 1e-6; }

    // Low-level writer: count above 1 writes the bytes as they are; count 1
    // writes the `size` low bytes of the 32-bit value `data` points to,
    // highest first.
    void CgmWrite(const void* data, int size, int count);
    // v * 65536 truncated toward zero, as 32 bits.
    static int32_t CgmToFixed(double value);

    // A part of the open file's picture, made by this generator (on any
    // thread) while `file` goes on: the file's scale, no file of its own,
    // and attributes not yet known, so the first of each kind is written.
    // Joined by CgmAppendPart, the file holds the bytes one generator would
    // have written.
    void CgmBeginPart(const CKvCgmGenerator& file);
    // Writes the part to this open file after what is written so far,
    // without the part's first attribute elements that repeat this file's
    // values; the attributes take the part's last values.  The part is left
    // empty.
    void CgmAppendPart(CKvCgmGenerator& part);

    // The metric scale (millimetres per VDC unit), the picture's size in
    // VDC units, where it starts in the extent and the extent's size (the
    // picture in its middle, 2 * GetVdcLeft() + GetVdcWidth() wide and
    // 2 * GetVdcBottom() + GetVdcHeight() high, but after CgmCentreOn).
    float GetMetricScale() const { return m_fMetricScale; }
    double GetVdcWidth() const { return m_dVdcW; }
    double GetVdcHeight() const { return m_dVdcH; }
    double GetVdcLeft() const { return m_dVdcX0; }
    double GetVdcBottom() const { return m_dVdcY0; }
    double GetExtentWidth() const { return m_dExtentW; }
    double GetExtentHeight() const { return m_dExtentH; }
    // The extent's sides on the picture, inches from its lower left corner.
    void ExtentBox(double& left, double& bottom, double& right, double& top) const;

private:
    // Space for `bytes` more bytes at the end of the buffer (flushing it
    // first when they do not fit); the caller then calls Used.
    char* Room(size_t bytes);
    void Used(char* end) { m_nUsed = static_cast<size_t>(end - m_buffer.get()); }
    void Header(int elementClass, int id, int length);
    // `bytes` bytes as they are.
    void Raw(const char* data, size_t bytes);
    // The `bytes` low bytes of `value`, highest first.
    void Put(uint32_t value, int bytes);
    void Word(int value);
    void Byte(int value);
    void Fixed(double value);
    // A length, or a y position.
    void Vdc(double inches);
    // An x or y position: moved by the extent's margin.
    void VdcX(double inches);
    void VdcY(double inches);
    void String(const std::string& text);
    void Pad(int length);
    // `n` points, the k-th (x, y) given by `point(k)`.
    template <class Point>
    void Points(int elementClass, int id, int n, const Point& point);
    // The attributes written only when they change, each with the last
    // value written.
    enum Slot : int {
        kLineWidth, kLineType, kLineColour, kInteriorStyle, kFillColour, kEdgeWidth, kEdgeColour,
        kEdgeVisibility, kTextColour, kCharHeight, kTextAngle, kSlots
    };
    // Whether `value` is to be written for `slot` (the `elements` elements
    // that follow); the slot takes the value.
    bool Changes(Slot slot, double value, int elements = 1);
    void ColourElement(int id, int index, Slot slot);
    void WidthElement(int id, double width, Slot slot);
    void Flush();
    void ResetCaches();
    // The extent about the box (VDC units) in its middle.
    void LayExtent(double left, double bottom, double right, double top);
    // A point (inches) or a box of the picture drawn.
    void Drawn(double x, double y);
    size_t Offset() const { return m_part.size() + m_nUsed; }

    // The stroke font's steps at the size and angle of the last stroke text.
    struct StrokeGlyphs;
    std::unique_ptr<StrokeGlyphs> m_pStrokeGlyphs;

    std::unique_ptr<kvfs::AtomicFile> m_pFile;
    // The bytes not yet written to the file: m_nUsed of a fixed capacity.
    std::unique_ptr<char[]> m_buffer;
    size_t m_nUsed = 0;
    std::string m_strError;
    float m_fMetricScale = 1.0f;
    double m_dVdcW = 1.0;
    double m_dVdcH = 1.0;
    // The extent's margins left and right, and above and below the picture.
    double m_dVdcX0 = 0.0;
    double m_dVdcY0 = 0.0;
    double m_dExtentW = 1.0;
    double m_dExtentH = 1.0;
    // The picture's size in inches, and the box CgmCentreOn gave (inches).
    double m_dPictureW = 0.0, m_dPictureH = 0.0;
    bool m_bCentred = false;
    double m_centre[4] = {};
    // What was drawn, inches: left, bottom, right, top.
    bool m_bDrawn = false;
    double m_drawn[4] = {};
    double m_cache[kSlots] = {};
    // A part: its bytes, the slots it has not set yet, and where each first
    // attribute element of a slot starts.
    struct FirstSetting
    {
        Slot slot;
        double value;
        size_t offset;
        int elements;
    };
    bool m_bPart = false;
    std::string m_part;
    unsigned m_nUnknown = 0; // bit per slot
    std::vector<FirstSetting> m_firstSettings;
};
