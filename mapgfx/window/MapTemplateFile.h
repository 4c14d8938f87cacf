// The map template files (".jie"): two-line records, a record code and a
// data line whose fields depend on the code.  The reader keeps one record
// whose fields a data line overwrites; fields a line does not name keep the
// values of earlier records, as the drawing record does.
#pragma once

#include <functional>
#include <istream>

struct MapTemplateRecord
{
    int code = 0;
    short kind = 0;
    unsigned char lineWidth = 1, dashed = 0, fill = 0;
    short colour = 0; // as in the file; grpMapTemplateColour maps it
    float x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    float size = 0, a1 = 0, a2 = 0;
    float textAngle = 0, textHeight = 0;
    char hAlign = 0, vAlign = 0;
    char symbolName[18] = {};
    short symbolNumber = 0;
    float symbolScale = 0;
    char label[32] = {};
    short textLength = 0;
    char text[94] = {};
    // Code 0: the transform line.
    float scale = 0, xoffset = 0, yoffset = 0;
};

// Template colour number to palette index: 1 to 7, 2 to 4, 3 to 2, 4 to 3,
// 5 to 1, 6 to 5, 7 to 6, 8 to 0, any other n to n - 8.
short grpMapTemplateColour(short colour);

// The fill and line-width characters of a data line as the drawing record
// takes them.  The template files write letters: "t" or "T" fills (opaque),
// any other letter draws the outline only; a digit 1-9 is a width in
// pixels, a letter width 1 (the letters name no width).
unsigned char grpTemplateFillMode(unsigned char fill);
unsigned char grpTemplateLineWidth(unsigned char width);

// Reads the data line of `code` into `r` (codes above 23 read nothing).
void grpParseTemplateData(int code, const char* line, MapTemplateRecord& r);

// Reads records until the end record (code 20) or the end of the stream and
// hands each one, after its data line, to `sink`.  Returns true when the
// end record was seen.
bool grpReadTemplateStream(std::istream& in, const std::function<void(const MapTemplateRecord&)>& sink);
