#include "framework/data/DataUtilities.h"

#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/data/DataHealth.h"
#include "framework/security/cipher/Base64.h"
#include "framework/threading/ThreadingManager.h"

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

// What the writer thread did with one save, for the main thread to log and report.
struct WriteOutcome {
    std::string fileName;
    std::string path;
    bool streamSteps = false;
    bool fileWritten = false;
    bool backupWritten = false;
    std::string fileError;
    std::string backupError;
};

// Shared with the writer thread. Namespace-scope, so they outlive the writer at exit.
std::mutex g_outcomesMutex;
std::vector<WriteOutcome> g_outcomes;
std::map<std::string, bool> g_lastWriteSound;  // by path
std::atomic<bool> g_reportPosted{false};

// On the writer thread: the backup store first, then the file (see SaveJsonText).
void WriteRecordFile(WriteOutcome outcome, const std::string& bytes, uint64_t storeNumber) {
    outcome.backupWritten = engine::PlayerPrefs::WriteStaged(storeNumber, &outcome.backupError);
    outcome.fileWritten = engine::Files::WriteAtomic(outcome.path, bytes, &outcome.fileError);
    {
        std::lock_guard lock(g_outcomesMutex);
        g_lastWriteSound[outcome.path] = outcome.fileWritten && outcome.backupWritten;
        g_outcomes.push_back(std::move(outcome));
    }
    if (!g_reportPosted.exchange(true))
        Threading::ThreadingManager::RunOnMainThread(&DataUtilities::ReportWrites);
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

std::optional<std::string> DataUtilities::MissingMember(const nlohmann::ordered_json& shape,
                                                        const nlohmann::ordered_json& doc,
                                                        const std::string& where) {
    if (!shape.is_object()) return std::nullopt;
    if (!doc.is_object()) return std::string(kMissingMember) + where + " (not a record)";
    for (auto it = shape.begin(); it != shape.end(); ++it) {
        auto found = doc.find(it.key());
        const std::string name = where + "." + it.key();
        if (found == doc.end()) return std::string(kMissingMember) + name;
        if (it->is_object())
            if (auto missing = MissingMember(*it, *found, name)) return missing;
    }
    return std::nullopt;
}

std::string DataUtilities::Checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return std::to_string(static_cast<uint32_t>(crc));
}

bool DataUtilities::SaveJsonText(const std::string& fileName, const std::string& json, bool streamSteps) {
    const std::string path = PathOf(fileName);
    if (!engine::Files::EnsureDir(engine::Files::DataDir()))
        Log::Error(std::string(kSaveFailed) + "cannot create the data folder " + engine::Files::DataDir());
    // No empty placeholder file is made first: the atomic write leaves the old file or the new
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
        Log::Warning(NameAndPath(kSaveBackupStart, fileName, path));
        engine::PlayerPrefs::SetString(fileName + fileBackup, Base64::Encode(bytes));
        engine::PlayerPrefs::SetString(fileName + kChecksumSuffix, Checksum(bytes));
        const uint64_t storeNumber = engine::PlayerPrefs::Stage();
        Log::Warning(NameAndPath(kSaveBackupCompleted, fileName, path));
        // The bytes are made here; only the writes wait for the writer thread. It puts the backup
        // and its check on disk before the file: a run killed between the two writes leaves a
        // backup as new as the file it was about to write (or newer), so no kill loses a save and
        // a good file is never condemned by a check of other bytes.
        WriteOutcome outcome;
        outcome.fileName = fileName;
        outcome.path = path;
        outcome.streamSteps = streamSteps;
        engine::Files::WriteLater(path, [outcome = std::move(outcome), bytes = std::move(bytes),
                                         storeNumber] { WriteRecordFile(outcome, bytes, storeNumber); });
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(kSaveFailed) + e.what());
        DataHealth::ReportSaveFailed(fileName + ": " + e.what());
        return false;
    }
}

void DataUtilities::ReportWrites() {
    // Cleared before taking, so an outcome added meanwhile posts a report of its own.
    g_reportPosted = false;
    std::vector<WriteOutcome> outcomes;
    {
        std::lock_guard lock(g_outcomesMutex);
        outcomes.swap(g_outcomes);
    }
    for (const WriteOutcome& o : outcomes) {
        if (o.fileWritten) {
            if (o.streamSteps) Log::Warning(NameAndPath(kSaveClose, o.fileName, o.path));
            Log::Warning(NameAndPath(kSaveCompleted, o.fileName, o.path));
        } else {
            Log::Error(std::string(kSaveFailed) + o.fileError);
            DataHealth::ReportSaveFailed(o.fileName + ": " + o.fileError);
        }
        if (!o.backupWritten) {
            Log::Error(std::string(engine::PlayerPrefs::kLogNotSaved) + o.backupError);
            DataHealth::ReportSaveFailed(o.fileName + fileBackup);
        }
    }
}

void DataUtilities::Flush() {
    engine::Files::FlushWrites();
    ReportWrites();
}

bool DataUtilities::Flush(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    engine::Files::FlushWrites(path);
    ReportWrites();
    std::lock_guard lock(g_outcomesMutex);
    auto it = g_lastWriteSound.find(path);
    return it == g_lastWriteSound.end() || it->second;
}

namespace {
// The stored check of a record's bytes, or nothing when none is kept (saves of older builds).
std::optional<std::string> StoredChecksum(const std::string& fileName) {
    const std::string key = fileName + DataUtilities::kChecksumSuffix;
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string value = engine::PlayerPrefs::GetString(key, "");
    if (value.empty()) return std::nullopt;
    return value;
}

// Parses one candidate: bytes that fail a stored check are damaged whatever they parse to.
bool ParseCandidate(const std::string& bytes, const std::optional<std::string>& check,
                    const std::function<bool(const std::string&, bool)>& parse, const std::string& where) {
    if (bytes.empty()) return false;
    if (check && DataUtilities::Checksum(bytes) != *check) {
        Log::Warning(std::string(DataUtilities::kChecksumMismatch) + where);
        return false;
    }
    return parse(DeflateCompression::InflateBytes(bytes), check.has_value());
}
}  // namespace

bool DataUtilities::LoadWith(const std::string& fileName, const Parser& parse, bool streamSteps) {
    Log::Warning(std::string(kLoadStart) + "\n" + Printable(fileName));
    if (!CheckName(fileName)) return false;
    const std::string path = PathOf(fileName);
    // A save still on its way would leave the file behind the check kept beside the backup.
    Flush(fileName);
    const std::optional<std::string> check = StoredChecksum(fileName);

    bool fileFound = false;
    if (!engine::Files::Exists(path)) {
        Log::Warning(std::string(kFileDirectory) + path);
    } else {
        fileFound = true;
        try {
            if (streamSteps) Log::Warning(NameAndPath(kLoadFileStream, fileName, path));
            std::string error;
            auto bytes = engine::Files::ReadAll(path, &error);
            if (!bytes) throw std::runtime_error(error);
            if (streamSteps) {
                Log::Warning(NameAndPath(kLoadRead, fileName, path));
                Log::Warning(NameAndPath(kLoadFlush, fileName, path));
            }
            if (ParseCandidate(*bytes, check, parse, path)) {
                Log::Warning(NameAndPath(kLoadCompleted, fileName, path));
                return true;
            }
            Log::Warning(NameAndPath(kLoadNull, fileName, path));
        } catch (const std::exception& e) {
            Log::Exception(e, std::string(kLoadFailed) + path);
        }
    }

    // Nothing sound in the file nor the backup: the file is moved aside, never overwritten, and
    // the player is told.
    auto lost = [&] {
        std::string keptAt;
        // Only a file of ours is moved: a folder or device in its place is left to the player,
        // and every save then fails (and says so).
        std::error_code ec;
        if (fileFound && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
            keptAt = engine::Files::SetAside(path).value_or("");
        DataHealth::ReportRecordLost(fileName, keptAt);
        return false;
    };

    Log::Warning(NameAndPath(kLoadBackupStart, fileName, path));
    const std::string key = fileName + fileBackup;
    if (!engine::PlayerPrefs::HasKey(key)) {
        Log::Warning(NameAndPath((std::string(kLoadBackupMissing) + key + ":").c_str(), fileName, path));
        return fileFound ? lost() : false;
    }
    try {
        std::string text = engine::PlayerPrefs::GetString(key, "");
        auto bytes = text.empty() ? std::optional<std::string>("") : Base64::Decode(text);
        if (!bytes) throw Security::Cipher::CompressionError(DeflateCompression::kBadBase64);
        if (ParseCandidate(*bytes, check, parse, key)) {
            Log::Warning(NameAndPath(kLoadBackupCompleted, fileName, path));
            return true;
        }
        Log::Warning(NameAndPath(kLoadBackupNull, fileName, path));
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(kLoadFailed) + key);
    }
    return lost();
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
        if (bytes->empty() || !parse(DeflateCompression::InflateBytes(*bytes), false)) {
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
