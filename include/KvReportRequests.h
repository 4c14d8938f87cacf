// What the report builders hand on, for tests: with a recorder set, every
// formatted report (its address and how it was to be shown), every list
// report (its arguments and where-clause) and every id list written to the
// temporary id table is recorded.  Message boxes are recorded by the
// dialog layer's capture (kvmessagebox.h).  Formatted and list reports then open no
// window and no browser; id lists are still written.  One recorder per
// process, set and read on the user-interface thread.
#pragma once

#include <string>
#include <vector>

namespace kvrpt {

enum class Shown { Screen, Browser, Returned };

struct FormattedReport
{
    std::string name;   // report name ("field_sum")
    std::string params; // parameter text as the builder gave it (before clean-up)
    std::string url;    // the whole address, clause part included
    Shown shown = Shown::Returned;
    // Screen windows: the datasets, window name, report key and caption
    // handed to the window.
    std::string datasets;
    std::string windowName, reportKey, caption;
};

struct ListReport
{
    std::string kind, dataset, idColumn, reportId, windowName, reportKey, caption, extraClause;
    std::string clause;        // the where-clause the window gets
    bool withSettings = false; // the eleven-argument entry (a settings store)
};

struct IdList
{
    std::string reportId;
    std::vector<std::string> ids;
    bool written = false; // committed
};

struct Recorder
{
    std::vector<FormattedReport> formatted;
    std::vector<ListReport> lists;
    std::vector<IdList> idLists;
    void Clear()
    {
        formatted.clear();
        lists.clear();
        idLists.clear();
    }
};

// Null: reports open for real.  The recorder is not owned.
void SetRecorder(Recorder* recorder);
Recorder* GetRecorder();

} // namespace kvrpt
