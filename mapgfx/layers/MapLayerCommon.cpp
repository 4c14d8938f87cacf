// What the layer loaders share: their error reports and dataset names.
#include "mapgfx_layers.h"

#include "kvesql.h"
#include "mapgfx_settings.h"
#include "ora_ident.h"

#include <set>
#include <string>

namespace {

std::set<std::string>& Reported()
{
    static std::set<std::string> reported;
    return reported;
}

} // namespace

void grpTrimText(char* text)
{
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    std::size_t s = 0;
    while (text[s] == ' ')
        ++s;
    if (s)
        std::memmove(text, text + s, n - s + 1);
}

bool grpFirstLayerError(const char* phase)
{
    return Reported().insert(phase ? phase : "").second;
}

void grpResetLayerErrors()
{
    Reported().clear();
}

void grpReportLoaderError(const std::string& table, const std::string& sql, const char* warning,
                          const std::string& secondTable)
{
    if (kvora::esql::DefaultContext().sqlca().sqlcode == -942) {
        std::string t = table;
        OraCheckTableAccess(t.data(), 1);
        if (!secondTable.empty()) {
            std::string second = secondTable;
            OraCheckTableAccess(second.data(), 1);
        }
    } else {
        OraReportError(sql.c_str());
    }
    if (warning)
        grpWarning(warning);
}

std::string grpLayerDataset(int code, int index)
{
    const char* text = GuiGetDatasetStr(code, index);
    const std::string dataset = text ? text : "";
    // The dataset names tables of a statement: only plain owner.name texts.
    if (dataset.find('.') == std::string::npos || !kvora::IsPlainIdentifier(dataset, true))
        return {};
    return dataset;
}
