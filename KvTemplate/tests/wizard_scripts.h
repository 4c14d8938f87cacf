// Scripts that drive the modal export and import wizards as a user would,
// for the tests of the map document's export and import.
#pragma once

#include "KvExportPropSheet.h"
#include "KvImportPropSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <string>

namespace temptest {

// Drives the modal export wizard: a type, then Next until Export.
class ExportScript
{
public:
    explicit ExportScript(const std::string& type)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, type] {
            auto* sheet = dynamic_cast<CKvExportPropSheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            m_timer.stop();
            auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
            auto* types = page->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
            types->setCurrentIndex(types->findText(QString::fromStdString(type)));
            page->OnTypeChange();
            for (int i = 0; i < 6 && sheet->GetActiveId() != CKvExportFinish::IDD; ++i)
                sheet->Next();
            sheet->Finish();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Drives the modal import wizard of the driver: a type and a chosen file,
// then Import.
class ImportScript
{
public:
    ImportScript(const std::string& type, const std::string& path)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, type, path] {
            auto* sheet = dynamic_cast<CKvImportPropSheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            m_timer.stop();
            auto* page = static_cast<CKvImportPage1*>(sheet->GetActivePage());
            auto* types = page->Item<QComboBox>(CKvImportPage1::IDC_TYPE);
            types->setCurrentIndex(types->findText(QString::fromStdString(type)));
            page->ChooseFile(path);
            if (sheet->Next())
                sheet->Finish();
            else
                sheet->Cancel();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace temptest
