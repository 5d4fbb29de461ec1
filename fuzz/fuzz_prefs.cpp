// The preference store's file, read as a start-up would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Exception);
    // The process id in the name keeps fuzzers running side by side apart; with a shared
    // directory, one would delete the file another is about to read.
    g_dir = (std::filesystem::temp_directory_path() / ("zorvik-fuzz-prefs." + std::to_string(::getpid())))
                .string();
    std::filesystem::create_directories(g_dir);
    engine::Files::SetDataDir(g_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(g_dir);
    std::filesystem::create_directories(g_dir);
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file, so Load sees all of the bytes.
    std::ofstream(engine::PlayerPrefs::FilePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PlayerPrefs::Load();
    (void)engine::PlayerPrefs::GetInt("a");
    (void)engine::PlayerPrefs::GetFloat("a");
    (void)engine::PlayerPrefs::GetString("a");
    return 0;
}
