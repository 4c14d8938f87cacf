// The quick bar of the quick map (dialog 189), made by the window through
// its createQuickBar hook.
#pragma once

class QWidget;

namespace mapgfx {

namespace qb {
constexpr int Dialog = 189, Area = 1145, Code = 1148, Block = 1152, Tab = 1154, Go = 1155, Exit = 1156,
              DetailSelections = 1177, Details = 1178;
} // namespace qb

// Makes and shows the bar in `owner`.
QWidget* qbCreate(QWidget* owner);
// 0 when the block list has no selection, else whether "Go" is enabled.
int qbGoEnabled();
// The quick commands 9012-9019: logo forms and outside programs.
void qbQuickCommand(int id);

} // namespace mapgfx
