// CKvDispFileParam: the parameter record that travels with every item file
// operation (swap-file hibernation, drawing-file and symbol-file records,
// the binary map file): the place of the items being read or written
// (layer, post, user set, culture), the symbol definition they belong to,
// the open streams and the name of their file.  The streams are not owned.
#pragma once

#include <istream>
#include <ostream>
#include <string>

class CKvDispFileParam
{
public:
    CKvDispFileParam() = default;
    CKvDispFileParam(const CKvDispFileParam&) = default;
    CKvDispFileParam& operator=(const CKvDispFileParam&) = default;
    virtual ~CKvDispFileParam() = default;

    void SetSymbol(bool symbol) { m_bSymbol = symbol; }
    bool IsSymbol() const { return m_bSymbol; }
    void SetCulture(int culture) { m_nCulture = culture; }
    int GetCulture() const { return m_nCulture; }
    void SetUsetNum(int userSet) { m_nUset = userSet; }
    int GetUsetNum() const { return m_nUset; }
    void SetPostNum(int post) { m_nPost = post; }
    int GetPostNum() const { return m_nPost; }
    void SetLayerNum(int layer) { m_nLayer = layer; }
    int GetLayerNum() const { return m_nLayer; }
    void SetSymbolNum(int number) { m_nSymbolNum = number; }
    int GetSymbolNum() const { return m_nSymbolNum; }
    // Text streams hold 8-bit text with CR LF line ends; open them in
    // binary mode so that positions count bytes.
    void SetInFile(std::istream* in) { m_pInFile = in; }
    std::istream* GetInFile() const { return m_pInFile; }
    void SetOutFile(std::ostream* out) { m_pOutFile = out; }
    std::ostream* GetOutFile() const { return m_pOutFile; }
    // The file of the streams, named in log lines; may be empty.
    void SetFileName(const std::string& name) { m_strFileName = name; }
    const std::string& GetFileName() const { return m_strFileName; }
    // Set by a drawing-file reader whose record holds a number its field
    // cannot hold (a coordinate beyond the display map's range); the caller
    // leaves that item out.
    void SetOutOfRange(bool outside) { m_bOutOfRange = outside; }
    bool IsOutOfRange() const { return m_bOutOfRange; }

private:
    bool m_bSymbol = false;           // the items belong to a symbol definition
    int m_nCulture = 0;               // KVCulture of the list
    int m_nUset = 0;                  // user-set number
    int m_nPost = 0;                  // post number
    int m_nLayer = 0;                 // E_Layer number
    int m_nSymbolNum = 0;             // symbol definition being read or written
    std::istream* m_pInFile = nullptr;  // not owned
    std::ostream* m_pOutFile = nullptr; // not owned
    std::string m_strFileName;
    bool m_bOutOfRange = false;         // the record last read is refused
};
