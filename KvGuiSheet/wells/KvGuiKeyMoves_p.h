// Older settings kept some option keys under other names.  They are moved
// to the names the option dialogs read before a dialog opens, and put back
// as they were when it is cancelled, so that Cancel leaves the store as it
// found it.
#pragma once

#include "KvSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace kvsheet {

class KeyMoves
{
public:
    explicit KeyMoves(CKvSettings& settings)
        : m_settings(settings)
    {
    }

    // When `key` is missing: the bool under `older` (deleted) or `fallback`.
    void Bring(const std::string& key, const std::string& older, bool fallback)
    {
        bool changed = false;
        if (m_settings.GetChanged(key, changed))
            return;
        Saved saved{key, older, std::nullopt, false};
        bool value = fallback;
        if (bool old = false; m_settings.GetBoolean(older, old)) {
            saved.olderValue = old;
            m_settings.GetChanged(older, saved.olderChanged);
            m_settings.Delete(older);
            value = old;
        }
        m_settings.SetBoolean(key, value);
        m_saved.push_back(saved);
    }

    void Undo()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            m_settings.Delete(it->key);
            if (it->olderValue) {
                m_settings.SetBoolean(it->older, *it->olderValue);
                m_settings.SetChanged(it->older, it->olderChanged);
            }
        }
        m_saved.clear();
    }

private:
    struct Saved
    {
        std::string key, older;
        std::optional<bool> olderValue;
        bool olderChanged;
    };
    CKvSettings& m_settings;
    std::vector<Saved> m_saved;
};

} // namespace kvsheet
