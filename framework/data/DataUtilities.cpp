#include "framework/data/DataUtilities.h"

#include <exception>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/security/cipher/Base64.h"

namespace MyManager::DataSystem {
namespace {
using engine::Log;
using Security::Cipher::Base64;
using Security::Cipher::DeflateCompression;

constexpr size_t kMaxNameLength = 128;

std::string NameAndPath(const char* header, const std::string& fileName, const std::string& path) {
    return std::string(header) + "\n" + fileName + "\n" + path;
}

std::string PathOf(const std::string& fileName) {
    return DataUtilities::folder() + fileName + DataUtilities::fileExtension;
}

// A name that fails the check is shown escaped and cut short, so it cannot forge log lines.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 64))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

bool CheckName(const std::string& fileName) {
    if (DataUtilities::IsValidName(fileName)) return true;
    Log::Error(std::string(DataUtilities::kFileName) + Printable(fileName));
    return false;
}
}  // namespace

std::string DataUtilities::folder() {
    return engine::Files::DataDir() + "/";
}

std::string DataUtilities::folder1() {
    return engine::Resources::AssetsDir() + "/";
}

bool DataUtilities::IsValidName(std::string_view fileName) {
    if (fileName.empty() || fileName.size() > kMaxNameLength) return false;
    for (char c : fileName) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

bool DataUtilities::BeginSave(const std::string& fileName, bool hasData) {
    Log::Warning(std::string(kSaveStart) + "\n" + Printable(fileName));
    if (!CheckName(fileName)) return false;
    if (!hasData) {
        Log::Error(kDataNull);
        return false;
    }
    return true;
}

bool DataUtilities::SaveJsonText(const std::string& fileName, const std::string& json, bool streamSteps) {
    const std::string path = PathOf(fileName);
    if (!engine::Files::EnsureDir(engine::Files::DataDir()))
        Log::Error(std::string(kSaveFailed) + "cannot create the data folder " + engine::Files::DataDir());
    // No empty placeholder file is made first: the atomic write below leaves the old file or the new
    // one, never a torn or empty one.
    try {
        if (json.empty()) {
            Log::Warning(NameAndPath(kSaveEmpty, fileName, path));
            return false;
        }
        if (streamSteps) Log::Warning(NameAndPath(kSaveFileCreate, fileName, path));
        std::string bytes = DeflateCompression::DeflateBytes(json);
        if (bytes.empty()) return false;
        if (streamSteps) {
            Log::Warning(NameAndPath(kSaveFileStream, fileName, path));
            Log::Warning(NameAndPath(kSaveWrite, fileName, path));
            Log::Warning(NameAndPath(kSaveFlush, fileName, path));
        }
        std::string error;
        if (!engine::Files::WriteAtomic(path, bytes, &error)) {
            Log::Error(std::string(kSaveFailed) + error);
            return false;
        }
        if (streamSteps) Log::Warning(NameAndPath(kSaveClose, fileName, path));
        Log::Warning(NameAndPath(kSaveCompleted, fileName, path));

        Log::Warning(NameAndPath(kSaveBackupStart, fileName, path));
        engine::PlayerPrefs::SetString(fileName + fileBackup, Base64::Encode(bytes));
        Log::Warning(NameAndPath(kSaveBackupCompleted, fileName, path));
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(kSaveFailed) + e.what());
        return false;
    }
}

bool DataUtilities::LoadWith(const std::string& fileName, const Parser& parse, bool streamSteps) {
    Log::Warning(std::string(kLoadStart) + "\n" + Printable(fileName));
    if (!CheckName(fileName)) return false;
    const std::string path = PathOf(fileName);

    if (!engine::Files::Exists(path)) {
        Log::Warning(std::string(kFileDirectory) + path);
    } else {
        try {
            if (streamSteps) Log::Warning(NameAndPath(kLoadFileStream, fileName, path));
            std::string error;
            auto bytes = engine::Files::ReadAll(path, &error);
            if (!bytes) throw std::runtime_error(error);
            if (streamSteps) {
                Log::Warning(NameAndPath(kLoadRead, fileName, path));
                Log::Warning(NameAndPath(kLoadFlush, fileName, path));
            }
            bool obtained = !bytes->empty() && parse(DeflateCompression::InflateBytes(*bytes));
            if (obtained) {
                Log::Warning(NameAndPath(kLoadCompleted, fileName, path));
                return true;
            }
            Log::Warning(NameAndPath(kLoadNull, fileName, path));
        } catch (const std::exception& e) {
            Log::Exception(e, std::string(kLoadFailed) + path);
        }
    }

    Log::Warning(NameAndPath(kLoadBackupStart, fileName, path));
    const std::string key = fileName + fileBackup;
    if (!engine::PlayerPrefs::HasKey(key)) {
        Log::Warning(NameAndPath((std::string(kLoadBackupMissing) + key + ":").c_str(), fileName, path));
        return false;
    }
    try {
        std::string text = engine::PlayerPrefs::GetString(key, "");
        bool obtained = !text.empty() && parse(DeflateCompression::Decompress(text));
        if (obtained) {
            Log::Warning(NameAndPath(kLoadBackupCompleted, fileName, path));
            return true;
        }
        Log::Warning(NameAndPath(kLoadBackupNull, fileName, path));
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(kLoadFailed) + key);
    }
    return false;
}

bool DataUtilities::LoadStreamingAsset(const std::string& fileName, const Parser& parse) {
    if (!CheckName(fileName)) return false;
    const std::string path = folder1() + fileName + fileExtension;
    try {
        std::string error;
        auto bytes = engine::Files::ReadAll(path, &error);
        if (!bytes) {
            Log::Error(std::string(kLoadFailed) + error);
            return false;
        }
        if (bytes->empty() || !parse(DeflateCompression::InflateBytes(*bytes))) {
            Log::Warning(NameAndPath(kLoadNull, fileName, path));
            return false;
        }
        Log::Info(NameAndPath(kLoadCompleted, fileName, path));
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(kLoadFailed) + path);
        return false;
    }
}

}  // namespace MyManager::DataSystem
