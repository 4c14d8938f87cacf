// Settings blocks: the input is read as a block into a store (empty, merged
// and dataset-prefixed), and what was read is written out and read again.
#include "KvSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* dataset : {"", "##BLANK##", "GULF_MEXICO"}) {
        CKvSettings settings;
        settings.SetInteger("COLOR", 3);
        std::istringstream in(text);
        settings.ReadNewSettings(in, dataset);

        std::ostringstream out;
        settings.WriteSettingsFile(out, dataset[0] == 'G');
        CKvSettings again;
        std::istringstream back(out.str());
        again.ReadNewSettings(back, std::string());

        std::unique_ptr<CKvSettings> subset(settings.GetSettingsSubset("Post#1"));
        settings.MergeSettingsSubset("Post#2", subset.get());
        settings.ReplaceSettingsSubset("Post#3", "Post#1", subset.get());
    }
    return 0;
}
