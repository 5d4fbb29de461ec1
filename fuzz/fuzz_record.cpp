// A record file as the loader reads it: raw DEFLATE, then JSON, then the record's members.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "framework/data/DataUtilities.h"
#include "framework/settings/GameSettingData.h"

using MyManager::DataSystem::DataUtilities;
using MyManager::GameSetting::GameSettingData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Both the deflated file and, so the JSON reader is reached often, the text as it is.
    for (bool inflate : {true, false}) {
        try {
            auto record = inflate ? DataUtilities::DecompressBytes2Data<GameSettingData>(bytes)
                                  : DataUtilities::FromCompleteJsonText<GameSettingData>(bytes);
            if (record) (void)DataUtilities::ToJsonText(*record);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
