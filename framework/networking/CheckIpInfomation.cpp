/*
 * Looks up the device's public address and country by asking web services one after another in a
 * coroutine. Start and each online report from CheckNetworking lead to GetIpInfomation, which
 * starts LookUp if LookUpAllowed agrees. LookUp fetches a body through Ask, turns it into a record
 * with ParseAnswer and keeps it only if its required fields are filled. The flags is_Checking_ and
 * is_Checked_ steer all of this: the first bars overlapping lookups, the second ends the round
 * early through SkipService.
 */
#include "framework/networking/CheckIpInfomation.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/networking/CheckNetworking.h"
#include "platform/net/HttpClient.h"

namespace MyManager::Networking {
namespace {
// A body that is not a JSON object gives no record.
template <class T>
std::unique_ptr<T> ParseAnswer(const std::string& body, const char* name) {
    auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(body);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    // Lenient, so one member of the wrong type does not cost the whole answer; the empty-field
    // checks in LookUp decide whether what remains is usable.
    DataSystem::JsonFieldReader r(json, DataSystem::JsonFieldReader::Mode::Lenient, name);
    auto record = std::make_unique<T>();
    record->ReadJson(r);
    return record;
}
}  // namespace

engine::Event<>& CheckIpInfomation::OnCheckIpInfomation() {
    // Created on the first call, so handlers can subscribe before an instance exists.
    static engine::Event<> event;
    return event;
}

void CheckIpInfomation::LateAwake() {
    is_Checked_ = false;
    is_Checking_ = false;
    ipinfo_ = false;
    ipstack_ = false;
    ipInfomation_Ipinfo_.reset();
    ipInfomation_Ipstack_.reset();
}

// While no service has given a usable answer is_Checked_ stays false, so a failed lookup can be
// repeated even with enable_AutoRefreshIpInfomations off.
bool CheckIpInfomation::LookUpAllowed() const {
    return (!is_Checked_ || enable_AutoRefreshIpInfomations) && !is_Checking_;
}

// Asked again before each service, because a success earlier in the same lookup changes the
// result: once ipstack has answered, the other two are passed over unless all answers are wanted.
bool CheckIpInfomation::SkipService() const {
    return is_Checked_ && !enable_GetAllIpInfomations;
}

void CheckIpInfomation::Start() {
    // The first lookup does not depend on enable_AutoCheck, which governs only the ones set off by
    // network reports.
    GetIpInfomation();
    networkSubscription_ = CheckNetworking::OnCheckedNetwork().Subscribe([this](bool online) {
        if (online && enable_AutoCheck) GetIpInfomation();
    });
    isInitialized = true;
}

void CheckIpInfomation::GetIpInfomation() {
    if (!LookUpAllowed()) return;
    StartCoroutine(LookUp());
}

// The order of preference is ipinfo, ipstack, ipapi, which differs from the order of asking. Each
// record names its country field differently; the result is empty while no service has answered.
std::string CheckIpInfomation::GetInfo_Country() const {
    if (ipinfo_ && ipInfomation_Ipinfo_) return ipInfomation_Ipinfo_->country;
    if (ipstack_ && ipInfomation_Ipstack_) return ipInfomation_Ipstack_->country_code;
    if (ipapi_ && ipInfomation_Ipapi_) return ipInfomation_Ipapi_->countryCode;
    return {};
}

std::string CheckIpInfomation::WithToken(const std::string& url, const std::string& token) {
    std::string out = url;
    // Only the first "{0}" is replaced: "?key={0}" with the token abc becomes "?key=abc". A URL
    // without the mark is returned unchanged. The 3 is the length of the mark.
    size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, platform::HttpClient::Escape(token));
    return out;
}

// The URL is taken by value, so the coroutine owns its text across the wait.
engine::Task<std::optional<std::string>> CheckIpInfomation::Ask(std::string url, bool plainHttpAllowed) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = kTimeOutSeconds;
    request.allowInsecureLoopback = settings.allowInsecureLoopback;
    request.allowPlainHttp = plainHttpAllowed;
    engine::Task<platform::HttpResponse> fetch = platform::HttpClient::Fetch(std::move(request));
    platform::HttpResponse response = co_await fetch;
    if (!response.ok()) {
        // Offline runs refuse every request on purpose: worth a note, not an error.
        engine::Log::Write(engine::Application::offline() ? engine::LogLevel::Info : engine::LogLevel::Error,
                           response.error);
        co_return std::nullopt;
    }
    co_return response.body;
}

engine::Task<void> CheckIpInfomation::LookUp() {
    // Set before the first wait, so calls to GetIpInfomation are refused while requests are under
    // way.
    is_Checking_ = true;
    if (!SkipService()) {
        // The access key travels only over HTTPS.
        engine::Task<std::optional<std::string>> ask =
            Ask(WithToken(settings.ipstack_URL, settings.ipstack_Token), false);
        std::optional<std::string> body = co_await ask;
        if (body) {
            auto answer = ParseAnswer<IpInfomation_Ipstack>(*body, "ipstack");
            // An answer can parse and still be useless, such as an error object without an
            // address. It is then logged and dropped, and is_Checked_ is left as it was, so the
            // next service still gets its turn.
            if (!answer || answer->ip.empty() || answer->region_code.empty() ||
                answer->country_code.empty()) {
                engine::Log::Error(kIpstackNull);
            } else {
                ipInfomation_Ipstack_ = std::move(answer);
                is_Checked_ = true;
                ipstack_ = true;
            }
        }
    }
    if (!SkipService()) {
        engine::Task<std::optional<std::string>> ask =
            Ask(WithToken(settings.ipinfo_URL, settings.ipinfo_Token), false);
        std::optional<std::string> body = co_await ask;
        if (body) {
            auto answer = ParseAnswer<IpInfomation_Ipinfo>(*body, "ipinfo");
            if (!answer || answer->ip.empty() || answer->region.empty() || answer->country.empty()) {
                engine::Log::Error(kIpinfoNull);
            } else {
                ipInfomation_Ipinfo_ = std::move(answer);
                is_Checked_ = true;
                ipinfo_ = true;
            }
        }
    }
    if (!SkipService()) {
        // The keyless service offers no HTTPS on its free tier and is sent nothing secret.
        engine::Task<std::optional<std::string>> ask = Ask(settings.ipapi_URL, true);
        std::optional<std::string> body = co_await ask;
        if (body) {
            auto answer = ParseAnswer<IpInfomation_Ipapi>(*body, "ipapi");
            if (!answer || answer->query.empty() || answer->region.empty() || answer->country.empty()) {
                engine::Log::Error(kIpapiNull);
            } else {
                ipInfomation_Ipapi_ = std::move(answer);
                is_Checked_ = true;
                ipapi_ = true;
            }
        }
    }
    // Raised while is_Checking_ is still true, so a handler that calls GetIpInfomation is turned
    // away instead of starting a nested lookup.
    if (is_Checked_) OnCheckIpInfomation().Invoke();
    is_Checking_ = false;
}

}  // namespace MyManager::Networking
