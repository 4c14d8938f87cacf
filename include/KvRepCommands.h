// The report window's commands that reach outside the grid: log images and
// other image files of a row (through the log-image download dialog), the
// log-image options of the Tools menu, production graph reports and the
// formatted (PDF) reports of the report builder library.  They work on a
// report window through the small interface below, which the report frame
// implements.
#pragma once

#include "KvLayerInfo.h"
#include "KvNavKey.h"

#include <string>
#include <vector>

class CKvSettings;
class QWidget;

// A grid view of one report tab.
class IKvRepCommandView
{
public:
    virtual ~IKvRepCommandView() = default;
    virtual int GetRecordCount() const = 0;
    virtual int GetSelectedCount() const = 0;
    // The named column of the selected row; false when the grid has none.
    virtual bool GetSelectedText(const std::string& title, std::string& value) const = 0;
    virtual bool GetSelectedInt(const std::string& title, int& value) const = 0;
};

// A report window: its reports (0 the master), their views and data set.
class IKvRepCommandWindow
{
public:
    virtual ~IKvRepCommandWindow() = default;
    virtual std::string Caption() const = 0;
    virtual int ActiveReport() const = 0;
    // The options text of report n (its tab caption).
    virtual std::string ReportOptions(int n) const = 0;
    virtual IKvRepCommandView* View(int n) const = 0;
    virtual int MasterSelectedCount() const = 0;
    virtual bool FindDatasetOfReport(const std::string& key, std::string& dataset) const = 0;
    // Link-key values of the selected master rows, quotes doubled.
    virtual bool GetSelectedKeys(std::vector<std::string>& keys) const = 0;
    // "DATASET" of the selected master row.
    virtual bool GetWellHeaderDataset(std::string& dataset) const = 0;
    // The master report's kind key and whether the window covers every row.
    virtual std::string MasterKey() const = 0;
    virtual bool ShowAllRecords() const = 0;
    virtual bool GetNavKeys(std::vector<CKvNavKey>& keys, bool current, bool all) const = 0;
    virtual CKvSettings* LogImageSettings() const = 0;
    virtual QWidget* Window() const = 0;
    // Asks the window to refill its detail tabs (command 32900).
    virtual void RefreshDetails() = 0;
};

namespace kvrepcmd {

// Texts of a row's image location.
std::string Location(const std::string& areaAbbr, const std::string& block);
std::string WellLabel(const std::string& wellNumber, const std::string& wellId);

// "L&og Image" (35803).
void OnLogImage(IKvRepCommandWindow& window);
void ShowLogImage(IKvRepCommandWindow& window, IKvRepCommandView& view);
void ShowImageFile(IKvRepCommandWindow& window, IKvRepCommandView& view, const std::string& kind);

// Tools menu: "Select &Folder..." (35807), "Select Sou&rce..." (35809),
// "Folder &Size Control..." (35811), "Do &Not Show Log Image Dialog" (35808).
void OnSelectFolder(IKvRepCommandWindow& window);
void OnSelectSource(IKvRepCommandWindow& window);
void OnFolderSizeControl(IKvRepCommandWindow& window);
void OnToggleNotShowDialog(IKvRepCommandWindow& window);
bool IsNotShowDialogChecked(const IKvRepCommandWindow& window);

// "&Production Graph Report" (35805).  The parameters are made first; false
// with the message shown when they cannot be.  `lease`: the lease graph.
bool ProductionGraphParameters(IKvRepCommandWindow& window, std::string& parameters, bool& lease);
void OpenProductionGraph(IKvRepCommandWindow& window);

// "PD&F Report" (35835).
int LayerOfReport(const std::string& reportKey);
// The report addresses of the keys, one per dataset in order of first
// occurrence, from the builder's `address` function.
// The type is the builder's own (KvReportBuilder.h): a call through another
// is undefined.
using HtmlReportFunction = std::string (*)(std::vector<CKvNavKey>& keys, E_Layer layer);
std::vector<std::string> FormattedReportAddresses(const std::vector<CKvNavKey>& keys, const std::string& reportKey,
                                                  HtmlReportFunction address);
void OpenFormattedReport(IKvRepCommandWindow& window, bool currentOnly, bool pdf);

// The report builder library's entry point `name`; null, with the message
// shown, when the library or the entry point is missing.
void* ReportBuilderEntry(const char* name);

} // namespace kvrepcmd
