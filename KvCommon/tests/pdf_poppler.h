// Outside programs that read the tests' files back, started with argument
// lists: any program's output, and a PDF file through poppler-utils, its
// page count and first page size (pdfinfo), a page as an image (pdftoppm)
// and the words of the first page with their boxes (pdftotext -bbox).
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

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

// A word pdftotext finds and its box, in points from the page's top left.
struct Word
{
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double X() const { return (xMin + xMax) / 2.0; }
    double Y() const { return (yMin + yMax) / 2.0; }
};

struct Words
{
    double width = 0, height = 0; // of the page, points
    std::vector<Word> words;
};

// The first page's size and words; none when pdftotext cannot read the file.
inline Words ReadWords(const std::filesystem::path& pdf)
{
    Words out;
    const std::string html =
        Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    std::smatch size;
    if (std::regex_search(html, size, page)) {
        out.width = std::stod(size[1]);
        out.height = std::stod(size[2]);
    }
    static const std::regex word(
        R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[5];
        for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&apos;", "'"},
                                                {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
                text.replace(at, entity.size(), character);
        out.words.push_back({text, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                             std::stod((*it)[4])});
    }
    return out;
}

// Words drawn on top of each other: their boxes overlap by more than half
// the smaller one's width and height (lines set close touch, they do not
// cover each other).
inline std::vector<std::pair<Word, Word>> OnTopOfEachOther(const std::vector<Word>& words)
{
    std::vector<std::pair<Word, Word>> pairs;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const Word& a = words[i];
            const Word& b = words[j];
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (across > 0.5 * std::min(a.xMax - a.xMin, b.xMax - b.xMin) &&
                down > 0.5 * std::min(a.yMax - a.yMin, b.yMax - b.yMin))
                pairs.emplace_back(a, b);
        }
    return pairs;
}

} // namespace pdftest
