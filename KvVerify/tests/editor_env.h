// Test environment of the block-geometry libraries: a throw-away
// installation (registry file with the outside editor's key, the build's
// home folder, a work folder, an Oracle home with the service TEST and the
// user TAMBRIN/tambrin owning the GULF_MEXICO lease-block tables), and the
// host program that loads a library the way the outside editor does.
#pragma once

#include "tests/kvhost_test_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace edtest {

namespace fs = std::filesystem;

std::string EditorReadAll(const fs::path& p);
std::string EditorLoginName();
std::string EditorBinaryDir();
std::string EditorSourceDir();

using EditorBox = kvfs::test::HostBox;
using EditorRun = kvfs::test::HostRun;

// Geographic vertex of a block: latitude, longitude.
using LatLon = std::pair<double, double>;

// Louisiana South (zone code 3) grid points in feet and their latitude and
// longitude by PROJ (XuCommon/tests/data/la_south_cs2cs.txt).
using EditorGrid = std::pair<double, double>;
const std::map<EditorGrid, LatLon>& EditorCs2cs();

// Runs the host as EditorInstallation::Host does, with the registry file
// `registry` and the output through `out`; a click -1 saves the dialog's
// picture to `out` with ".png" appended.
EditorRun RunEditorHost(const std::string& registry, const fs::path& out, const std::string& library,
                        const std::vector<std::vector<std::string>>& commands, const std::vector<int>& answers = {},
                        const std::vector<int>& clicks = {}, bool qapp = false, const std::string& edits = {});

class EditorInstallation : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::vector<std::string>& statements);
    std::vector<std::vector<std::string>> Query(const std::string& sql);
    // A block of the GULF_MEXICO tables; an empty extension is stored null.
    void AddBlock(int refnum, const std::string& area, int lbnum, const std::string& ext,
                  const std::vector<LatLon>& vertices);
    void AddArea(const std::string& area, int zone);

    // Runs the host on libNAME.so of the build; `clicks` are control ids
    // clicked on the modal dialogs in turn, `qapp` makes the host's own
    // QApplication, `edits` ("ID=TEXT;...") are typed into the first
    // dialog's edits before the clicks.
    EditorRun Host(const std::string& library, const std::vector<std::vector<std::string>>& commands,
                   const std::vector<int>& answers = {}, const std::vector<int>& clicks = {}, bool qapp = false,
                   const std::string& edits = {});


    // The per-user work folder of the editor's key.
    fs::path WorkFolder() const { return m_root / "work" / EditorLoginName(); }

    fs::path m_root, m_oracleHome, m_registry;
};

} // namespace edtest
