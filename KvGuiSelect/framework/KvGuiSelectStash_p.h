// The criteria that a report format with fewer criteria clears, kept aside
// by its dialog while that format is chosen and put back when a format with
// all of them returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CKvSettings;
class CKvGuiSelectDlg;
class CKvGuiSelectSuperCtrl;

namespace kvselect {

class CriteriaStash
{
public:
    CriteriaStash();
    ~CriteriaStash();

    // Copies every key below <prefix>\ of `settings`, and the keys `outside`
    // (keys without the prefix) that it holds.
    void Take(const CKvSettings& settings, const std::string& prefix, const std::vector<std::string>& outside = {});
    bool IsEmpty() const { return !m_pCopy; }
    // Puts the copy back into `settings` and empties the stash.  The
    // criteria named in `kept` (setting strings) and the data set keep what
    // they hold now; every other key below the prefix becomes the copy's;
    // USED_FIELDS lists the copy's criteria put back, then the kept ones in
    // use now.  The outside keys become the copy's (removed where the copy
    // had none).
    void PutBack(CKvSettings& settings, const std::vector<std::string>& kept);
    // Puts the copy back into the dialog's settings and shows it: the
    // criteria of `usable` (those the format with fewer criteria left
    // usable) that are on now keep what they hold, every other criterion but
    // `skip` reads the settings again (once the dialog's criteria are
    // initialised).
    void PutBack(CKvGuiSelectDlg& dialog, const std::vector<std::string>& usable,
                 const CKvGuiSelectSuperCtrl* skip = nullptr);

private:
    std::unique_ptr<CKvSettings> m_pCopy;
    std::string m_strPrefix;
    std::vector<std::string> m_vecOutside;
};

// Copies the item of `key` from `from` to `to` by its type; false (and `to`
// unchanged) when `from` holds no item there.
bool CopySetting(const CKvSettings& from, CKvSettings& to, const std::string& key);

// The super-control shows its criterion as the settings now hold it (its
// list loads again at the next drop-down).
void Reinitialize(CKvGuiSelectSuperCtrl* control);

} // namespace kvselect
