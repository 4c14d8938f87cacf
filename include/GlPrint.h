// GlPrint: the lease-map window's printing library.  Plain C functions: a
// job records everything drawn between BeginPrint and EndPrint in page units
// of 0.001 inch with y growing upwards, then prints the recording, shows it
// in a preview window, or saves it as an SVG file.
//
// A job: SetPrintSelect, SetColorMode, SetPrintMode (SetPreviewHwnd for a
// preview), then BeginPrint; when it returns 1, the drawing calls and
// SetPrintLineWidth / SetPrintColor, then EndPrint.  EndPrint resets the
// mode, colour, print-dialog and save options, so each job sets them again.
//
// The printer is the system's default printer, unless the value PRINTER of
// the registry key SOFTWARE\KVI names one: a printer's name, or a file path
// ending in ".pdf" to print into that PDF file.  Saved pictures go to the
// folder "EMF" of the work folder (WORK_DIR of SOFTWARE\KVI), by default as
// "ZVMAP<n>.svg" with the lowest number not yet used there.
//
// All calls come from the application's thread; the state is per process.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// A window handed to the library: a QWidget*.
typedef void* HWND;

// Print modes and colour modes.
enum { GLPRINT_PREVIEW = 100, GLPRINT_PRINT = 101, GLPRINT_SAVE = 102, GLPRINT_COLOR = 103, GLPRINT_MONO = 104 };

// The command a click on the preview window sends to its owner.
enum { GLPRINT_PREVIEW_COMMAND = 1124 };

// Drawing records, in map units.
typedef struct
{
    int lineType; // 1 dotted, anything else solid
    int count;
    const float* points; // count pairs (x, y)
} GlPrintPolyline;

typedef struct
{
    float x, y, radius;
} GlPrintCircle;

typedef struct
{
    float x, y, radius;
    float start, end; // radians, counter-clockwise from the x axis
} GlPrintArc;

typedef struct
{
    float x, y, size;
    float angle; // degrees
    const char* text;
    char horizontal; // 'l', 'c', 'r'
    char vertical;   // 'a' baseline, 'b' top, 'o' middle, else bottom of the cell
} GlPrintStrokeText;

typedef struct
{
    float x, y, height;
    float escapement; // tenths of a degree
    const char* text;
} GlPrintSystemText;

// Job options.
int SetPrintMode(int mode);
int SetColorMode(int mode);
int SetPrintSelect(int select);
// The owner of the preview window and of the save dialog.  A click on the
// preview calls the owner's invokable OnCommand(int) with 1124, when it has
// one.
void SetPreviewHwnd(HWND owner);
// Height taken off the top of the owner for the preview; closes an open
// preview.
void SetPreviewAdjust(int pixels);

// 1 when there is a printer to print on, else 0.
int CheckPrinter(void);
// Prepares the recording and the target of a job; 1 on success.
int CreateTargetContext(void);
// Opens a job; box: two unused ints, then left, bottom, right and top of
// the map window.  1 when the job is open, 0 when it is blocked.
int BeginPrint(const int* box);
void EndPrint(void);
void EndPreview(void);
// Draws the map window's frame (BeginPrint does it first).
void PrintFrame(void);

// Drawing calls; they do nothing while the job is blocked.
// Components 0 to 1; the RGB value (red in the low byte).  useColour 0
// gives mid grey; printing in black and white makes every colour but
// white black.
unsigned SetPrintColor(double red, double green, double blue, int useColour);
// Width in device pixels.
void SetPrintLineWidth(signed char width);
void PrintPolyline(const GlPrintPolyline* line);
void PrintPolygon(const GlPrintPolyline* line, int fill);
void PrintCircle(const GlPrintCircle* circle, int fill);
void PrintArc(const GlPrintArc* arc, int fill);
// Text in the built-in stroke font.
void PrintText(const GlPrintStrokeText* text);
// Text in the system font; the point is its bottom-left corner.
void PrintTextStandard(const GlPrintSystemText* text);

#ifdef __cplusplus
}
#endif
