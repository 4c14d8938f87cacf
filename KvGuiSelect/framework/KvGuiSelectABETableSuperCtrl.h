// CKvGuiSelectABETableSuperCtrl: the area/block/extension criterion of a
// layer whose rows carry their own area code and block columns (bids, field
// blocks, plan sites, platforms, prospect blocks, permits to drill): only
// the areas and blocks occurring in the layer table are offered.  A row
// holds one pair of area column and block expression, or two (a surface
// and a bottom location), either of which may match.  Everything else is
// the area/block/extension criterion's; in MMS-code mode the one-pair form
// keeps the area option "c.area_abbr".
#pragma once

#include "KvGuiSelectABESuperCtrl.h"

class CKvGuiSelectABETableSuperCtrl : public CKvGuiSelectABESuperCtrl
{
public:
    // A layer table without an owner gets the owner's.
    CKvGuiSelectABETableSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int areaComboId, int blockComboId,
                                  int listButtonId, int selectRadioId, int rejectRadioId, std::string dataSetName,
                                  std::string settingString, std::string owner, std::string layerTable,
                                  std::string areaColumn, std::string blockExpression, std::string secondAreaColumn,
                                  std::string secondBlockExpression, bool singleArea);
    ~CKvGuiSelectABETableSuperCtrl() override;

    std::string GetLayerTable() const { return m_strLayerTable; }

protected:
    void V_initializeDialog() override;
    // The focus stays where it is.
    void OnSelchangeArenamCombo(bool fromEdit) override;
    std::string V_BuildAreaQuery(Mode mode) const override;
    std::string V_AreaOptionOf(Mode mode) const override;
    std::string V_BuildBlockQuery(const std::string& area) const override;

private:
    // Whether the table, columns and block expressions are plain names.
    bool NamesUsable() const;
    // The blocks of one pair in the area `value` (a quoted literal).
    std::string BlockSelect(const std::string& areaColumn, const std::string& block, const std::string& value) const;

    bool m_bSingleArea = true;
    std::string m_strSecondBlock;
    std::string m_strSecondArea;
    std::string m_strBlock;
    std::string m_strArea;
    std::string m_strLayerTable;
};
