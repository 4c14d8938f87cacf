// The printing library's job state, shared by the job and drawing files
// (and read by the tests).
#pragma once

#include <QColor>
#include <QPicture>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace glprint {

struct Job
{
    int mode = 100;
    bool previewTarget = false;
    int save = 0;
    bool colour = false;
    bool selectPrinter = false;
    QPointer<QWidget> owner;
    int adjust = 0;

    bool failed = false;
    bool noPrinter = false;
    bool cancelled = false;
    bool setupFailed = false;

    std::unique_ptr<QPrinter> printer;
    // the recording, in page units
    std::unique_ptr<QPicture> picture;
    std::unique_ptr<QPainter> recorder;
    std::unique_ptr<QPicture> metafile;

    int pageLeft = 0, pageTop = 0, pageRight = 0, pageBottom = 0;
    int unitsPerPixel = 1;
    int margin = 10;
    // target resolution, dots an inch
    double dpi = 96.0;
    int left = -40000, top = 35000, right = 60000, bottom = -40000;
    float scale = 1.0f / 12.0f;
    int frame[4] = {0, 0, 0, 0};

    std::string outputPath;
    // the default name claimed for this job (removed unless it is saved)
    std::string claimedPath;

    // drawing state
    QColor colourValue = QColor(0, 0, 0);
    int lineWidth = 1;
};

Job& State();

// True while failed, cancelled or setup failed is set.
bool Blocked();
// A map point on the page (page units).
int PageX(float x);
int PageY(float y);
// The painter of the open recording, or null.
QPainter* Recorder();

// The picture's page in page units: left, top, right, bottom.
void PageRect(int& left, int& top, int& right, int& bottom);

} // namespace glprint
