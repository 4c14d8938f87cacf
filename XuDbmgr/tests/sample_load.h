// A loader run on sample files copied into the test's folder (the
// program's current folder), and what it left: every table of the schema
// with its rows sorted, and the files it wrote in the folder.  The tables
// that compare two such runs each use a fresh demo database.
#pragma once

#include "xudbmgr_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace xutest {

struct SampleLoad
{
    Session session;
    std::map<std::string, Rows> tables;      // every table of the schema, its rows sorted
    std::map<std::string, std::string> logs; // the files the load wrote in its folder
};

// The samples of a run: each copied under its own name unless given one.
using SampleFiles = std::vector<std::pair<const char*, const char*>>;

// `text` with "<DS>" the dataset and "<F>" the path of the first file.
inline std::string FillSample(std::string text, const std::string& dataset, const std::string& file)
{
    for (const auto& [mark, value] : {std::pair{std::string("<DS>"), dataset}, {std::string("<F>"), file}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

inline std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SampleLoads : public DemoDatabase
{
protected:
    // Puts sample `i` (the data file `from`) at `to`.
    using Copy = std::function<void(std::size_t i, const std::string& from, const std::string& to)>;

    // A text with the run's folder (where a table or log names the file)
    // as "<folder>".
    std::string WithoutFolder(std::string text) const
    {
        for (std::size_t at = text.find(m_folder); at != std::string::npos; at = text.find(m_folder, at))
            text.replace(at, m_folder.size(), "<folder>");
        return text;
    }

    // The samples put in place by `copy`, the loader run with the logon and
    // `answers` (filled for the dataset `dataset`), and what it left.
    SampleLoad RunSamples(const SampleFiles& files, const std::vector<std::string>& answers,
                          const std::string& dataset, const Copy& copy)
    {
        std::string first;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto& [sample, name] = files[i];
            const std::string path = m_folder + "/" + std::filesystem::path(name ? name : sample).filename().string();
            if (first.empty())
                first = path;
            copy(i, DataFile(sample), path);
        }
        std::vector<std::string> a = Logon();
        for (const std::string& x : answers)
            a.push_back(FillSample(x, dataset, first));
        SampleLoad l;
        l.session = Run(a);
        for (const Row& t : Query("select table_name from user_tables")) {
            Rows rows = Query("select * from " + t[0]);
            for (Row& r : rows)
                for (std::string& v : r)
                    v = WithoutFolder(v);
            std::sort(rows.begin(), rows.end());
            l.tables[t[0]] = std::move(rows);
        }
        for (const auto& e : std::filesystem::directory_iterator(m_folder)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name.starts_with("console.") || name == "registry.ini" ||
                std::any_of(files.begin(), files.end(), [&name](const auto& f) {
                    return name == std::filesystem::path(f.second ? f.second : f.first).filename().string();
                }))
                continue;
            l.logs[name] = WithoutFolder(FileText(e.path().string()));
        }
        return l;
    }

    // A fresh demo database, for a second run of the same test.
    void Fresh()
    {
        TearDown();
        SetUp();
    }
};

} // namespace xutest
