// Helpers of the map-document tests: a throw-away installation with the
// shipped templates, a main window that records the window messages sent to
// it, a plain view that only hosts a document, and the template document
// with its protected operations open to the tests.
#pragma once

#include "KvTempDoc.h"
#include "KvWindowMessage.h"
#include "disp_testenv.h"
#include "kvfs.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QWidget>

#include "kvdialog.h"
#include "kvtestwait.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace temptest {

namespace fs = std::filesystem;

// Copies the shipped template folder (region, area, onshore and Alaska
// templates, symbol and geodesy files) into the installation's home.
inline void CopyTemplates(const disptest::TempInstall& install)
{
    fs::copy(disptest::SourceHome() / "template", install.home / "template",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

inline bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(kvfs::NativePath(path), error);
}

// Processes events until `done` answers true or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = kvui::kTestPatienceMs)
{
    return kvui::WaitUntil(done, milliseconds);
}

// Acts on the next modal dialog of a resource (0: any) once it shows, as a
// user would; counts the dialogs it acted on.
class DialogScript
{
public:
    explicit DialogScript(std::function<void(kvui::KvDialog&)> act, int resource = 0)
        : m_script([resource](kvui::KvDialog& dialog) { return !resource || dialog.ResourceId() == resource; },
                   std::move(act))
    {
    }
    int Runs() const { return m_script.Runs(); }
    static void Press(kvui::KvDialog& dialog, int id) { dialog.Item<QAbstractButton>(id)->click(); }

private:
    kvui::ModalScript<kvui::KvDialog> m_script;
};

struct Message
{
    int message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// A top-level window standing for the program's frame.
class MainWindow : public QWidget
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == CKvWindowMessage::EventType()) {
            auto* m = static_cast<CKvWindowMessage*>(e);
            messages.push_back({m->Message(), m->WParam(), m->LParam()});
            return true;
        }
        return QWidget::event(e);
    }
    std::vector<Message> messages;
};

// A view that only joins the document (no drawing), inside the main window.
class HostView : public CView
{
public:
    explicit HostView(QWidget* parent) : CView(parent) {}
    void OnUpdate(CView*, std::intptr_t hint, void*) override { hints.push_back(hint); }
    std::vector<std::intptr_t> hints;
};

// The template document with the operations the commands reach opened up.
class TempDoc : public CKvTempDoc
{
public:
    using CKvDispDoc::CheckVELDRA_INFO;
    using CKvDispDoc::GetBounds;
    using CKvDispDoc::SetXYBounded;
    using CKvTempDoc::DocSetLayerColorToCultureColor;
    using CKvTempDoc::ExpandMapBound;
    using CKvTempDoc::ExportMapFile;
    using CKvTempDoc::GetMapScale;
    using CKvTempDoc::InspectCustom;
    using CKvTempDoc::LoadTemplate;
    using CKvTempDoc::LoadTemplates;
    using CKvTempDoc::OnAlaskaoffTemplate;
    using CKvTempDoc::OnMapReSize;
    using CKvTempDoc::OnPickByWindow;
    using CKvTempDoc::OnPickFinished;
    using CKvTempDoc::OnPickMultiple;
    using CKvTempDoc::OnPickOne;
    using CKvTempDoc::OnSettingsFullmapdisplaymode;
    using CKvTempDoc::OnSettingsUnixstylePick;
    using CKvTempDoc::OnUpdateMapProperties;
    using CKvTempDoc::OnUsaTemplate;
    using CKvTempDoc::RewriteDatasets;
    using CKvTempDoc::S_IsExportFormatAvailable;
    std::vector<std::string>& PickList() { return m_vecPickList; }
    // The drawing writers and their folder and error text.
    using CKvTempDoc::BuildDXF;
    using CKvTempDoc::ExportJieFile;
    using CKvTempDoc::ExportLMFile;
    using CKvTempDoc::ExportShpDispFile;
    std::string& ExportFolder() { return m_strExportFolder; }
    const std::string& WriterError() const { return m_strWriterError; }
};

} // namespace temptest
