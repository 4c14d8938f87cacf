// CKvOciResult: the whole result of one select as a table of texts.  Every
// column value, whatever its database type, is a string, and a NULL is the
// empty string.  Only CKvOciConnection fills and empties it; the column
// descriptions and fetch buffers exist only while a select runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

// One select-list item as the describe step reports it.
struct CKvOciColumn
{
    int m_nDbSize = 0;   // database size (bytes)
    short m_nDbType = 0; // Oracle type: 1 VARCHAR2, 2 NUMBER, 8 LONG, 11 ROWID, 12 DATE, 24 LONG RAW, 96 CHAR ...
};

// The arrays one column is fetched into: array size elements each.
struct CKvOciFetchBuffer
{
    int m_nElementSize = 0;               // bytes per element
    int m_nFetchType = 0;                 // type the column is defined as
    // array size x element size, not cleared: a fetch writes each element
    // it returns up to its returned length
    std::unique_ptr<unsigned char[]> m_data;
    std::vector<short> m_indicators;      // -1 marks a NULL
    std::vector<unsigned short> m_lengths; // returned lengths
    std::vector<unsigned short> m_codes;  // column return codes
};

class CKvOciResult
{
public:
    // Widest select list a result takes.
    static constexpr int MAX_COLUMNS = 256;

    // The value of column `column` (select-list order) of row `row`: its
    // text, zero-terminated, and its length (a LONG RAW value may hold zero
    // bytes).
    const char* Cell(int row, int column) const { return m_text.data() + CellStart(Index(row, column)); }
    std::size_t CellSize(int row, int column) const
    {
        const std::size_t at = Index(row, column);
        return m_cellEnds[at] - CellStart(at) - 1;
    }
    std::string CellString(int row, int column) const { return {Cell(row, column), CellSize(row, column)}; }
    // Row `row`, one string per column.
    std::vector<std::string> Row(int row) const
    {
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(m_nCols));
        for (int column = 0; column < m_nCols; ++column)
            cells.push_back(CellString(row, column));
        return cells;
    }

    const char* m_pszStatement = nullptr;         // the select of the current call (the caller's string)
    // The rows in one buffer, in place of a heap string per cell (a select
    // of many rows then makes no allocation per cell): every cell's text
    // followed by a zero byte, row after row, and where each cell ends.
    std::string m_text;
    std::vector<std::size_t> m_cellEnds;
    int m_nRows = 0;                              // rows held
    int m_nCols = 0;                              // columns of the select list
    int m_nRowSlots = 0;                          // capacity of the row array, in rows
    int m_nArraySize = 0;                         // rows per array fetch
    std::vector<CKvOciColumn> m_columns;          // while a select runs
    std::vector<CKvOciFetchBuffer> m_buffers;     // while a select runs

private:
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nCols) + static_cast<std::size_t>(column);
    }
    std::size_t CellStart(std::size_t at) const { return at == 0 ? 0 : m_cellEnds[at - 1]; }
};
