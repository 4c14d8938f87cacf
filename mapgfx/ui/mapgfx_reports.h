// The lease-map window's list reports (screen-report windows of what is on
// the map, in a block or one item), the table of their open windows, and
// the formatted reports through the report server and the forms run-time.
#pragma once

#include <string>

class QWidget;

#include "mapgfx.h"

namespace mapgfx {

// List-report kinds (10 wells ... 49 prospects); 99 in the bookkeeping
// calls means every kind.
void rptListForMap(int kind);
void rptListForBlock(int reportType, const char* areaName, const char* block, const char* extension);
void rptListForItem(int reportType, const char* item, int datasetIndex);
void rptListClose(int kind);
void rptListHide(int kind);
void rptListShow(int kind);
void rptListReset(QWidget* mapWindow);
void rptListWindowClosed(const char* name);
void rptListMessage(const char* name, const char* text);

// The open window of a kind ("" when none).
std::string rptListWindowName(int kind);

// Clause builders (mode 100 block, 101 item, 102 map); the text is the
// block's "area;block;extension" or the item.  Values go in quoted.
std::string rptListClause(int kind, int mode, const std::string& area, const std::string& block,
                          const std::string& extension, const std::string& item);
// The datasets argument of a kind and the report key (the row's, or
// "scout"), by the well kinds' scout rule.
std::string rptListDatasets(int kind, int mode, int datasetIndex, std::string& reportKey);

// Reports of one block or item in the chosen format (formatted or list).
void rptReportForBlock(const char* areaName, const char* blockText, int reportType);
void rptReportForItem(const char* item, int reportType, int datasetIndex);

} // namespace mapgfx
