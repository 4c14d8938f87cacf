// The settings form string that outside hosts exchange, and the exports
// that run on it.
#include "mapgfx_settings.h"
#include "GuiSettings_p.h"

#include "kvmsgbox.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace mapgfx {

namespace {

// The settings sheet runner of the window's dialogs (set by mapgfx/ui).
bool (*g_guiSettingsSheet)() = nullptr;

struct FormatList
{
    int kind;   // dataset kind index
    int record; // slot in GuiReportFormats
    std::vector<const char*> names;
    const char* message;
};

const FormatList kFormats[] = {
    {0, 0, {"DEFAULT", "DRILLING REPORT", "LIST REPORT", "SCOUT TICKET"}, "Invalid well report format. Default used."},
    {5, 1, {"DEFAULT", "FULL LEASE", "LIST REPORT", "SALE REPORT", "CUSTOM REPORT"},
     "Invalid lease report format. Default used."},
    {9, 3, {"DEFAULT", "TOP BIDDERS", "SALE SUMMARY", "HIGH BIDDER", "LIST REPORT", "LOST BIDS", "USER DEFINED"},
     "Invalid bid report format. Default used."},
    {10, 2, {"DEFAULT", "LIST REPORT"}, "Invalid pipeline report format. Default used."},
    {14, 4, {"DEFAULT", "LIST REPORT"}, "Invalid 2D Shotpoint report format. Default used."},
    {15, 5, {"DEFAULT", "LIST REPORT"}, "Invalid 3D Shotpoint report format. Default used."},
};

const FormatList* FormatsOf(int kind)
{
    for (const FormatList& f : kFormats)
        if (f.kind == kind)
            return &f;
    return nullptr;
}

std::string g_form;

// Fields between ";", "," and ":", empty ones included.
std::vector<std::string> SplitFields(const char* text)
{
    std::vector<std::string> fields(1);
    for (const char* p = text; *p; ++p) {
        if (*p == ';' || *p == ',' || *p == ':')
            fields.emplace_back();
        else
            fields.back() += *p;
    }
    return fields;
}

void RunTimeError(const char* file, int line)
{
    char text[200];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", file, line);
    KvShowMessage(text, "Run-time Error!", KV_MB_OK | KV_MB_ICONERROR);
}

void SelectFirst(GuiDatasetLayer& d, const std::string& name)
{
    int selected = -1;
    for (int i = 0; i < d.selected && i < kMaxDatasets; ++i)
        if (name == d.selectedNames[i])
            selected = i;
    if (selected >= 0) {
        // The entry moves with its colour and special flag.
        std::swap(d.selectedNames[0], d.selectedNames[selected]);
        std::swap(d.colors[0], d.colors[selected]);
        std::swap(d.special[0], d.special[selected]);
    } else if (name != "UNSELECTED" && FindAvailable(d, name.c_str()) >= 0) {
        std::memset(d.selectedNames[0], 0, kNameSlot);
        std::memcpy(d.selectedNames[0], name.data(), name.size());
        d.selected = std::max(d.selected, 1);
    } else {
        d.selected = 0;
    }
}

// The settings sheet of the window's dialogs, over the active window; set
// by them when the library loads. Without it the sheet counts as cancelled.
bool RunSettingsSheet() { return g_guiSettingsSheet && g_guiSettingsSheet(); }

} // namespace

void GuiSetSettingsSheetRunner(bool (*runner)()) { g_guiSettingsSheet = runner; }

const char* GuiBuildFormString()
{
    const GuiSettingsRecords& r = GuiRecords();
    g_form.clear();
    for (int k = 0; k < kDatasetKinds; ++k) {
        g_form += GuiKindName(k);
        g_form += ':';
        g_form += GuiGetDatasetStr(GuiKindCode(k), 0);
        g_form += ',';
        const FormatList* f = FormatsOf(k);
        const int index = f ? r.formats.format[f->record] : 0;
        g_form += f && index >= 0 && index < static_cast<int>(f->names.size()) ? f->names[index] : "DEFAULT";
        g_form += ',' + std::to_string(GuiListFlag(k)) + ';';
    }
    g_form += std::to_string(GuiListFlag(16)) + ';';
    g_form += r.checkboxes.fullLease;
    g_form += ';';
    g_form += r.checkboxes.allReport;
    g_form += ';';
    return g_form.c_str();
}

bool GuiParseFormString(const char* form)
{
    if (!form)
        return false;
    const std::vector<std::string> fields = SplitFields(form);
    if (fields.size() < kDatasetKinds * 4 + 3)
        return false;
    // Worked on a copy: a string that fails half way changes nothing.
    auto work = std::make_unique<GuiSettingsRecords>(GuiRecords());
    int flags[17];
    for (int i = 0; i < 17; ++i)
        flags[i] = GuiListFlag(i);
    std::size_t at = 0;
    for (int group = 0; group < kDatasetKinds; ++group) {
        const int kind = GuiKindByName(fields[at].c_str());
        if (kind < 0)
            return false;
        GuiDatasetLayer& d = work->datasets[kind];
        const std::string& dataset = fields[at + 1];
        const std::size_t dot = dataset.find('.');
        if (dot == std::string::npos) {
            d.selected = 0;
        } else {
            const std::string name = dataset.substr(dot + 1);
            if (name.size() >= kNameSlot)
                RunTimeError("guiFormFile", 377);
            SelectFirst(d, name); // a longer name is no available one
        }
        if (const FormatList* f = FormatsOf(kind)) {
            int index = -1;
            for (std::size_t i = 0; i < f->names.size(); ++i)
                if (fields[at + 2] == f->names[i])
                    index = static_cast<int>(i);
            if (index < 0) {
                Warn(f->message);
                index = 0;
            }
            work->formats.format[f->record] = index;
        }
        flags[kind] = fields[at + 3] == "1" ? 1 : 0;
        at += 4;
    }
    flags[16] = fields[at] == "1" ? 1 : 0;
    std::string full = fields[at + 1], all = fields[at + 2];
    // Option strings are cut to their 10-byte fields.
    full.resize(std::min<std::size_t>(full.size(), 9));
    all.resize(std::min<std::size_t>(all.size(), 9));
    std::memset(&work->checkboxes, 0, sizeof work->checkboxes);
    std::memcpy(work->checkboxes.fullLease, full.data(), full.size());
    std::memcpy(work->checkboxes.allReport, all.data(), all.size());
    GuiRecords() = *work;
    for (int i = 0; i < 17; ++i)
        GuiSetListFlag(i, flags[i]);
    return true;
}

} // namespace mapgfx

using namespace mapgfx;

extern "C" const char* GuiForm(const char* form, const char* user, int mode)
{
    GuiSetUserName(user ? user : "");
    switch (mode) {
    case 10:
        if (!GuiLoadSettings(3) || !GuiParseFormString(form))
            return nullptr;
        GuiSetWindowMode(200);
        return RunSettingsSheet() ? GuiBuildFormString() : nullptr;
    case 1:
        if (!GuiLoadSettings(3) || !GuiParseFormString(form))
            return nullptr;
        // A settings file that cannot be written is reported, not hidden.
        if (!GuiSaveSettingsToFile(1))
            return nullptr;
        return GuiBuildFormString();
    case 3:
        return GuiLoadSettings(3) ? GuiBuildFormString() : nullptr;
    case 5:
        // As in mode 1, a failed save gives null.
        if (!GuiLoadSettings(2) || !GuiSaveSettingsToFile(1))
            return nullptr;
        return GuiBuildFormString();
    default:
        Warn("Invalid calling mode!");
        return nullptr;
    }
}

extern "C" const char* GuiShowZVDialog(int, const char* user)
{
    GuiSetUserName(user ? user : "");
    GuiSetEntryKind(1);
    if (!GuiLoadSettings(3))
        return nullptr;
    GuiSetWindowMode(200);
    if (!RunSettingsSheet())
        return nullptr;
    return GuiSaveSettingsToFile(1) ? "TRUE" : nullptr;
}
