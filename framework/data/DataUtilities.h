#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonReader.h"
#include "engine/core/Task.h"
#include "framework/data/DataResult.h"
#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"
#include "framework/security/cipher/DeflateCompression.h"

namespace MyManager::DataSystem {

// Saves and loads one record by name: "<name>.data" in the data folder holds the raw DEFLATE bytes of
// the record's compact JSON; the preference store keeps the Base64 text of the same bytes under
// "<name>.backup". A record type T has a parameterless constructor and lists its fields once
// (SavedRecord, see RecordFields.h).
class DataUtilities {
  public:
    static constexpr const char* fileExtension = ".data";
    static constexpr const char* fileBackup = ".backup";
    // The data folder followed by "/"; every record file lies directly in it.
    static std::string folder();
    // The read-only assets folder followed by "/".
    static std::string folder1();

    // Letters, digits, '_' and '-' only, so a record name can never reach outside the folder.
    static bool IsValidName(std::string_view fileName);

    // Makes the record's bytes and backup now and hands the two disk writes to the writer thread,
    // so the frame never waits for the disk: true when handed over. A write that fails later is
    // logged and reported (DataHealth) on the main thread; Flush waits for the writes.
    template <class T>
    static bool SaveData(const std::string& fileName, const T* data) {
        if (!BeginSave(fileName, data != nullptr)) return false;
        return SaveJsonText(fileName, ToJsonText(*data), false);
    }
    template <class T>
    static bool SaveData(const std::string& fileName, const T& data) {
        return SaveData(fileName, &data);
    }

    // Waits for every save handed over so far and reports what the writer did.
    static void Flush();
    // Waits for the save of this record; true when its last write reached the disk whole (file
    // and backup), or none was made.
    static bool Flush(const std::string& fileName);
    // Logs and reports what the writer thread did (main thread; posted there by the writer).
    static void ReportWrites();

    template <class T>
    static DataResult<T> LoadData(const std::string& fileName) {
        return Load<T>(fileName, false);
    }

    template <class T>
    static engine::Task<bool> TSaveData(std::string fileName, const T* data) {
        if (!BeginSave(fileName, data != nullptr)) co_return false;
        co_return SaveJsonText(fileName, ToJsonText(*data), true);
    }
    template <class T>
    static engine::Task<DataResult<T>> TLoadData(std::string fileName) {
        co_return Load<T>(fileName, true);
    }
    // Reads "<name>.data" from the read-only assets folder.
    template <class T>
    static engine::Task<DataResult<T>> TLoadData_StreamingAssets(std::string fileName) {
        DataResult<T> result;
        std::unique_ptr<T> record;
        Parser parse = [&record](const std::string& json, bool) {
            record = FromJsonText<T>(json);
            return record != nullptr;
        };
        if (LoadStreamingAsset(fileName, parse))
            result.Completed(std::move(record));
        else
            result.Error();
        co_return result;
    }

    // Base64 of the DEFLATE bytes of the compact JSON; empty for a missing record.
    template <class T>
    static std::string CompressData2String(const T* data) {
        if (!data) return {};
        return Security::Cipher::DeflateCompression::Compress(ToJsonText(*data));
    }
    // Like CompressData2String, but the indented JSON form and the raw bytes.
    template <class T>
    static std::string CompressData2Bytes(const T* data) {
        if (!data) return {};
        std::string json = ToJson(*data).dump(4);
        return Security::Cipher::DeflateCompression::DeflateBytes(json);
    }
    // Nothing for an empty text; throws for bad Base64, a bad stream or JSON that is not the record.
    template <class T>
    static std::unique_ptr<T> DecompressString2Data(const std::string& rawData) {
        if (rawData.empty()) return nullptr;
        return FromJsonText<T>(Security::Cipher::DeflateCompression::Decompress(rawData));
    }
    template <class T>
    static std::unique_ptr<T> DecompressBytes2Data(const std::string& bytes) {
        if (bytes.empty()) return nullptr;
        return FromJsonText<T>(Security::Cipher::DeflateCompression::InflateBytes(bytes));
    }

    template <class T>
    static nlohmann::ordered_json ToJson(const T& data) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        JsonFieldWriter(j).WriteRecord(data);
        return j;
    }
    template <class T>
    static std::string ToJsonText(const T& data) {
        return ToJson(data).dump();
    }
    // Nothing for an empty text; throws for text that is not a JSON object of the record.
    template <class T>
    static std::unique_ptr<T> FromJsonText(const std::string& json,
                                           JsonFieldReader::Mode mode = JsonFieldReader::Mode::Strict) {
        if (json.empty()) return nullptr;
        auto j = engine::JsonReader::ParseOrThrow<nlohmann::ordered_json>(json);
        JsonFieldReader r(j, mode, "record");
        if (!r.valid()) return nullptr;
        auto record = std::make_unique<T>();
        r.ReadRecord(*record);
        return record;
    }
    // As FromJsonText, and also throws when a member the record always writes is missing or a
    // nested record is null: such a text was not written by this game (`{}`, a cut-down file).
    template <class T>
    static std::unique_ptr<T> FromCompleteJsonText(const std::string& json) {
        if (json.empty()) return nullptr;
        auto j = engine::JsonReader::ParseOrThrow<nlohmann::ordered_json>(json);
        if (auto missing = MissingMember(ToJson(T{}), j)) throw JsonReadError(*missing);
        JsonFieldReader r(j, JsonFieldReader::Mode::Strict, "record");
        if (!r.valid()) return nullptr;
        auto record = std::make_unique<T>();
        r.ReadRecord(*record);
        return record;
    }
    // The first member of `shape` (recursively through nested records) that `doc` lacks.
    static std::optional<std::string> MissingMember(const nlohmann::ordered_json& shape,
                                                    const nlohmann::ordered_json& doc,
                                                    const std::string& where = "record");
    // The integrity check kept beside the backup: CRC-32 of the file's bytes, in decimal.
    static std::string Checksum(std::string_view bytes);

    static constexpr const char* kSaveStart = "Save Data Start:";
    static constexpr const char* kFileName = "fileName: ";
    static constexpr const char* kDataNull = "data == null";
    static constexpr const char* kSaveEmpty = "Save Data string.IsNullOrEmpty(rawData):";
    static constexpr const char* kSaveCompleted = "Save Data Completed:";
    static constexpr const char* kSaveBackupStart = "Save Backup Data Start:";
    static constexpr const char* kSaveBackupCompleted = "Save Backup Data Completed:";
    static constexpr const char* kSaveFileCreate = "Save Data File Create:";
    static constexpr const char* kSaveFileStream = "Save Data FileStream:";
    static constexpr const char* kSaveWrite = "Save Data FileStream WriteAsync:";
    static constexpr const char* kSaveFlush = "Save Data FileStream FlushAsync:";
    static constexpr const char* kSaveClose = "Save Data FileStream Close:";
    static constexpr const char* kLoadStart = "Load Data Start:";
    static constexpr const char* kFileDirectory = "fileDirectory: ";
    static constexpr const char* kLoadCompleted = "Load Data Completed:";
    static constexpr const char* kLoadNull = "LoadData data == null:";
    static constexpr const char* kLoadFileStream = "Load Data FileStream:";
    static constexpr const char* kLoadRead = "Load Data FileStream ReadAsync:";
    static constexpr const char* kLoadFlush = "Load Data FileStream FlushAsync:";
    static constexpr const char* kLoadBackupStart = "Load Backup Data Start:";
    static constexpr const char* kLoadBackupMissing = "Load Backup Data PlayerPrefs has no key ";
    static constexpr const char* kLoadBackupCompleted = "Load Backup Data Completed:";
    static constexpr const char* kLoadBackupNull = "Load Backup Data == null:";
    static constexpr const char* kLoadFailed = "Load Data failed: ";
    static constexpr const char* kSaveFailed = "Save Data failed: ";
    static constexpr const char* kChecksumSuffix = ".backup.crc32";
    static constexpr const char* kChecksumMismatch = "Load Data check failed (damaged bytes): ";
    static constexpr const char* kMissingMember = "missing member ";

  private:
    // Turns one JSON text into the caller's record; true when a record was obtained. May throw.
    // `verified`: the bytes matched the stored check, so they are what this game wrote.
    using Parser = std::function<bool(const std::string& json, bool verified)>;

    static bool BeginSave(const std::string& fileName, bool hasData);
    static bool SaveJsonText(const std::string& fileName, const std::string& json, bool streamSteps);
    // Runs the file-then-backup sequence; `parse` is called with each candidate JSON text.
    static bool LoadWith(const std::string& fileName, const Parser& parse, bool streamSteps);
    static bool LoadStreamingAsset(const std::string& fileName, const Parser& parse);

    template <class T>
    static DataResult<T> Load(const std::string& fileName, bool streamSteps) {
        DataResult<T> result;
        std::unique_ptr<T> record;
        Parser parse = [&record](const std::string& json, bool verified) {
            record = verified ? FromJsonText<T>(json) : FromCompleteJsonText<T>(json);
            return record != nullptr;
        };
        if (LoadWith(fileName, parse, streamSteps))
            result.Completed(std::move(record));
        else
            result.Error();
        return result;
    }
};

}  // namespace MyManager::DataSystem
