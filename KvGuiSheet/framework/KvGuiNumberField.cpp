// Number fields that write nothing without a value.
#include "KvGuiNumberField_p.h"

#include "NumEdit.h"

namespace kvsheet {

void LoadNumberField(CNumEdit* edit, const std::vector<std::optional<double>>& values)
{
    if (!edit)
        return;
    bool taken = false;
    for (const std::optional<double>& value : values)
        if (value && edit->SetValue(*value))
            taken = true;
    if (!taken)
        edit->clear();
}

std::optional<double> NumberFieldValue(const CNumEdit* edit)
{
    if (!edit || edit->IsValid() != CNumEdit::VALID)
        return std::nullopt;
    return edit->GetValue();
}

} // namespace kvsheet
