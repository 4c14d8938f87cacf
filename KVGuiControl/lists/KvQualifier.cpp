// The qualifier value rule shared by the list and code dialogs.
#include "KvQualifier_p.h"

#include <QComboBox>
#include <QLineEdit>

namespace kvgui {

std::string QualifierText(const std::vector<std::string>& values, bool listFile)
{
    if (values.size() > 1 || listFile)
        return LIST_MARK;
    return values.empty() ? std::string() : values.front();
}

std::string TargetText(const QComboBox* combo, const QLineEdit* edit)
{
    if (combo)
        return combo->currentText().toStdString();
    return edit ? edit->text().toStdString() : std::string();
}

void SetTargetText(QComboBox* combo, QLineEdit* edit, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    if (combo) {
        if (combo->isEditable()) {
            combo->setEditText(t);
            return;
        }
        combo->setCurrentIndex(combo->findText(t));
    } else if (edit) {
        edit->setText(t);
    }
}

} // namespace kvgui
