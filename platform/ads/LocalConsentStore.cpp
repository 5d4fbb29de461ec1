/*
 * Keeps the consent answer in a static for the run and, if asked to, in a JSON file in the data
 * folder. Stored prefers the run's answer over the file, and Store sets the run's answer first, so
 * it counts even when writing is skipped or fails.
 */
#include "platform/ads/LocalConsentStore.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace platform::ads {
namespace {
constexpr const char* kPersonalised = "personalised";
constexpr const char* kNonPersonalised = "non_personalised";

std::optional<LocalConsentStore::Answer>& RunAnswer() {
    static std::optional<LocalConsentStore::Answer> answer;
    return answer;
}

std::string FilePath() {
    return engine::Files::DataDir() + "/" + LocalConsentStore::kFile;
}
}  // namespace

std::optional<LocalConsentStore::Answer> LocalConsentStore::Stored() {
    if (RunAnswer()) return RunAnswer();
    // A missing file is the normal state before the first answer, so it gives no warning.
    if (engine::Files::DataDir().empty() || !engine::Files::Exists(FilePath())) return std::nullopt;
    auto text = engine::Files::ReadAll(FilePath());
    nlohmann::json object = engine::JsonReader::Parse<nlohmann::json>(text.value_or(""));
    if (object.is_object()) {
        auto it = object.find("answer");
        if (it != object.end() && it->is_string()) {
            // Only the two exact words count; other content falls through to the warning and reads
            // as no answer. A value from the file is not copied into the run's answer.
            if (*it == kPersonalised) return Answer::Personalised;
            if (*it == kNonPersonalised) return Answer::NonPersonalised;
        }
    }
    engine::Log::Warning(std::string(kUnreadable) + FilePath());
    return std::nullopt;
}

void LocalConsentStore::Store(Answer answer, bool remember) {
    RunAnswer() = answer;
    if (!remember || engine::Files::DataDir().empty()) return;
    nlohmann::json object = {{"answer", answer == Answer::Personalised ? kPersonalised : kNonPersonalised}};
    std::string error;
    if (!engine::Files::WriteAtomic(FilePath(), object.dump(2) + "\n", &error))
        engine::Log::Warning(std::string(kNotSaved) + error);
}

void LocalConsentStore::ResetRun() {
    RunAnswer().reset();
}

}  // namespace platform::ads
