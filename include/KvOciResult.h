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

    const char* m_pszStatement = nullptr;         // the select of the current call (the caller's string)
    std::vector<std::vector<std::string>> m_rows; // row r: one string per column, in select-list order
    int m_nRows = 0;                              // rows held
    int m_nCols = 0;                              // columns of the select list
    int m_nRowSlots = 0;                          // capacity of the row array
    int m_nArraySize = 0;                         // rows per array fetch
    std::vector<CKvOciColumn> m_columns;          // while a select runs
    std::vector<CKvOciFetchBuffer> m_buffers;     // while a select runs
};
