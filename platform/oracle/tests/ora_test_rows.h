// Rows of a query as texts, for the tests of the stand-in and of the
// programs on it.
#pragma once

#include "ora_cursor.h"
#include "ora_session.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace kvora::test {

using Rows = std::vector<std::vector<std::string>>;

// Rendered text of NULL in Rows.
inline const std::string kNull = "<null>";

// Every row of `sql` on `s`, each column as its Oracle text or kNull; a
// statement that fails is a test failure and gives the rows read so far.
inline Rows QueryRows(Session& s, const std::string& sql)
{
    Rows rows;
    Cursor c(s);
    try {
        c.Parse(sql);
        c.Execute();
        std::string text;
        while (c.Fetch()) {
            std::vector<std::string> row;
            for (int i = 0; i < c.ColumnCount(); ++i)
                row.push_back(c.RenderText(i, text) ? text : kNull);
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
    }
    return rows;
}

} // namespace kvora::test
