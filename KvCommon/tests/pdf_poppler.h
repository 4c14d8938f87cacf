// Outside programs that read the tests' files back, started with argument
// lists: any program's output, and a PDF file through poppler-utils, its
// page count and first page size (pdfinfo) and a page as an image
// (pdftoppm).
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <string>

namespace pdftest {

inline bool HavePoppler()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// A program's standard output; empty when it did not finish in time.
inline std::string Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return std::string();
    }
    return process.readAllStandardOutput().toStdString();
}

struct Info
{
    int pages = 0;
    double width = 0, height = 0; // of the first page, points
    std::string text;             // what pdfinfo said
};

inline Info ReadInfo(const std::filesystem::path& pdf)
{
    Info info;
    info.text = Run("pdfinfo", {QString::fromStdString(pdf.string())});
    const size_t pages = info.text.find("Pages:");
    if (pages != std::string::npos)
        std::sscanf(info.text.c_str() + pages, "Pages: %d", &info.pages);
    const size_t size = info.text.find("Page size:");
    if (size != std::string::npos)
        std::sscanf(info.text.c_str() + size, "Page size: %lf x %lf", &info.width, &info.height);
    return info;
}

// Page `page` (from 1) at `dpi`, written as PNG into `folder`; a null image
// when pdftoppm made none.
inline QImage RenderPage(const std::filesystem::path& pdf, int page, int dpi, const std::filesystem::path& folder)
{
    const std::filesystem::path prefix = folder / ("page" + std::to_string(page));
    const QString number = QString::number(page);
    Run("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", number, "-l", number,
                     QString::fromStdString(pdf.string()), QString::fromStdString(prefix.string())});
    return QImage(QString::fromStdString(prefix.string() + ".png"));
}

} // namespace pdftest
