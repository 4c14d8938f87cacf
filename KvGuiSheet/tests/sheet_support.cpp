#include "sheet_support.h"

#include <QDialog>

#include "KvDispSymbols.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include "kvlistselect.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace kvui;

namespace sheettest {
namespace {

DialogResource Page(int id, const char* caption, std::vector<Control> controls)
{
    DialogResource r;
    r.id = id;
    r.caption = caption;
    r.cx = 150;
    r.cy = 60;
    r.controls = std::move(controls);
    return r;
}

DialogResource SelectResource()
{
    DialogResource r;
    r.id = 911;
    r.caption = "Detail Selection";
    r.cx = 120;
    r.cy = 40;
    r.controls = {{IDOK, Kind::Button, "OK", 5, 20, 50, 14, st::Default},
                  {IDCANCEL, Kind::Button, "Cancel", 60, 20, 50, 14, 0}};
    return r;
}

} // namespace

AreaSelectDlg::AreaSelectDlg(CKvSettings* settings, const std::string& prefix, QWidget* parent)
    : CKvGuiSelectDlg(settings, prefix, SelectResource(), parent, true, DSI_LEH)
{
}

void AreaSelectDlg::V_SaveData()
{
    GetSettingsPtr()->SetString(GetPrefix() + "\\AREA", "EI");
}

bool AreaSelectDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    return Initialize();
}

void Confirm(bool ok)
{
    OnNext<AreaSelectDlg>([ok](AreaSelectDlg& d) { d.SendCommand(ok ? IDOK : IDCANCEL); });
}

void ConfirmSelection(bool ok)
{
    // boxes the dialog shows on its way (a query it cannot run) are closed
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ok] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = dynamic_cast<CKvGuiSelectDlg*>(modal)) {
            timer->stop();
            timer->deleteLater();
            dialog->SendCommand(ok ? IDOK : IDCANCEL);
        } else if (auto* box = dynamic_cast<QDialog*>(modal)) {
            box->reject();
        }
    });
    timer->start();
}

ColorPage::ColorPage()
    : CKvGuiPropertyPage(Page(701, "Color", {{IDC_COLOR, Kind::Edit, "", 5, 5, 60, 14, 0}}))
{
}

void ColorPage::V_RefreshData()
{
    int color = 0;
    GetSettings()->GetInteger(GetPost() + "\\COLOR", color);
    SetDlgItemText(IDC_COLOR, std::to_string(color));
    ++refreshes;
}

void ColorPage::V_SaveData()
{
    GetSettings()->SetInteger(GetPost() + "\\COLOR", std::atoi(GetDlgItemText(IDC_COLOR).c_str()));
}

LabelPage::LabelPage()
    : CKvGuiPropertyPage(Page(702, "Label", {{IDC_LABEL, Kind::Edit, "", 5, 5, 80, 14, 0},
                                            {IDC_SHOW, Kind::CheckBox, "Show", 5, 25, 60, 10, 0}}))
{
}

void LabelPage::V_RefreshData()
{
    std::string label;
    bool show = false;
    GetSettings()->GetString(GetPost() + "\\LABEL", label);
    GetSettings()->GetBoolean(GetPost() + "\\SHOW", show);
    SetDlgItemText(IDC_LABEL, label);
    CheckDlgButton(IDC_SHOW, show);
}

void LabelPage::V_SaveData()
{
    GetSettings()->SetString(GetPost() + "\\LABEL", GetDlgItemText(IDC_LABEL));
    GetSettings()->SetBoolean(GetPost() + "\\SHOW", IsDlgButtonChecked(IDC_SHOW));
}

TwoPageSheet::TwoPageSheet()
    : CKvGuiPropertySheet(nullptr)
    , color(new ColorPage)
    , label(new LabelPage)
{
    AddPage(color);
    AddPage(label);
}

std::set<std::string> StoreLines(CKvSettings& settings)
{
    std::ostringstream out;
    settings.WriteSettingsFile(out, false);
    std::set<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    return lines;
}

void PickFile(const std::string& name, std::string* title, std::string* folder)
{
    OnNext<QFileDialog>([=](QFileDialog& dialog) {
        if (title)
            *title = dialog.windowTitle().toStdString();
        if (folder)
            *folder = dialog.directory().absolutePath().toStdString();
        if (name.empty()) {
            dialog.reject();
            return;
        }
        kvui::ChooseFile(dialog, QString::fromStdString(name));
    });
}

std::vector<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b)
{
    std::vector<std::string> out;
    for (const std::string& line : a)
        if (!b.count(line))
            out.push_back(line);
    return out;
}

TwoPageSheet::~TwoPageSheet()
{
    delete color;
    delete label;
}

std::map<std::string, std::string> StoreEntries(CKvSettings& settings)
{
    std::ostringstream out;
    settings.WriteSettingsFile(out, false);
    std::map<std::string, std::string> entries;
    std::istringstream in(out.str());
    std::string* vector = nullptr; // the entry whose elements follow
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line == "END_OF_FILE")
            continue;
        if (vector) {
            if (line == "END_OF_LIST")
                vector = nullptr;
            else
                *vector += "|" + line.substr(1);
            continue;
        }
        const std::size_t keyStart = line.find(' ');
        if (keyStart == std::string::npos)
            continue;
        const std::size_t keyEnd = line.find(' ', keyStart + 1);
        const std::string key = line.substr(keyStart + 1, keyEnd == std::string::npos ? std::string::npos
                                                                                      : keyEnd - keyStart - 1);
        std::string& value = entries[key];
        value = line.substr(0, 1);
        if (line[0] >= '4')
            vector = &value;
        else if (keyEnd != std::string::npos)
            value += " " + line.substr(keyEnd + 1);
    }
    return entries;
}

std::set<std::string> ChangedKeys(const std::map<std::string, std::string>& before,
                                  const std::map<std::string, std::string>& after)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : before) {
        auto it = after.find(key);
        if (it == after.end() || it->second != value)
            keys.insert(key);
    }
    for (const auto& [key, value] : after)
        if (!before.count(key))
            keys.insert(key);
    return keys;
}

PageHost::PageHost(CKvGuiPropertyPage* p, CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
    , page(p)
{
    AddPage(page);
}

PageHost::~PageHost()
{
    delete page;
}

void SelectTexts(QListWidget* list, const std::vector<std::string>& texts)
{
    kvui::SelectListTexts(list, texts);
}

void LeaveEdit(QWidget* control)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &out);
}

void LoadSymbolFiles(const std::string& home)
{
    namespace fs = std::filesystem;
    // Copied into every home: some tables are read on first use.
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    const fs::path from = fs::path(source ? source : ".") / "home" / "template";
    const fs::path to = fs::path(home) / "template";
    fs::create_directories(to);
    for (const char* file : {"welsym.tab", "shotsym.tab", "master.sym", "symmap.tab"})
        fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing);
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    MessageCapture boxes;
    CKvDispSymbols first;
}

std::unique_ptr<CKvSettings> LayerDefaults(E_Layer layer, const std::string& post)
{
    auto store = std::make_unique<CKvSettings>();
    CKvSettingsManager defaults;
    defaults.InitializePost(layer, store.get(), post);
    store->ResetChanged();
    return store;
}

} // namespace sheettest
