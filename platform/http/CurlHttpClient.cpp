/*
 * Runs POST requests over one curl multi handle without blocking. Post() checks the offline state
 * and the link, fills a Transfer and gives its easy handle to curl. Poll() moves the data, turns
 * each finished transfer into an HttpResult and then calls its callback. Destroying the client
 * drops running transfers without calling their callbacks.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform::http {
namespace {

constexpr size_t kMaxResponseBytes = 64 * 1024;
constexpr const char* kLoopbackHost = "127.0.0.1";

// Both the constructor and the static IsAllowedUrl() come through here, since a link can be
// checked before any client exists.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returns the full n even when less is stored, because curl takes a smaller number as a write
// error and fails the transfer. With 65000 bytes held and 1000 arriving, room is 536, so 464 bytes
// are dropped.
size_t AppendResponse(char* data, size_t size, size_t count, void* user) {
    auto* out = static_cast<std::string*>(user);
    size_t n = size * count;
    // A collector answers with a few bytes; anything longer is cut, not kept in memory.
    size_t room = kMaxResponseBytes > out->size() ? kMaxResponseBytes - out->size() : 0;
    out->append(data, std::min(n, room));
    return n;
}

// The text belongs to curl and has to go back through curl_free(), so it is copied first. A
// missing part and an empty one both come back as an empty string.
std::string UrlPart(CURLU* u, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string text(value);
    curl_free(value);
    return text;
}

// Compares the host as text without a name lookup, so "localhost" does not count. A link curl
// cannot parse gives false.
bool IsLoopback(const std::string& url) {
    CURLU* u = curl_url();
    bool loopback = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    UrlPart(u, CURLUPART_HOST) == kLoopbackHost;
    curl_url_cleanup(u);
    return loopback;
}

}  // namespace

// curl holds raw pointers to body, response and errorText while the transfer runs. Each Transfer
// is therefore held by unique_ptr, so that its address stays the same when the vector grows or
// erases.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string response;
    Callback done;
    char errorText[CURL_ERROR_SIZE] = {};
};

struct CurlHttpClient::State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

CurlHttpClient::CurlHttpClient() : state_(std::make_unique<State>()) {
    GlobalInit();
    state_->multi = curl_multi_init();
}

// Each easy handle leaves the multi handle before it is freed, and its header list goes after it
// because curl still points to the list until then. The multi handle comes last.
CurlHttpClient::~CurlHttpClient() {
    for (auto& t : state_->transfers) {
        curl_multi_remove_handle(state_->multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
    }
    curl_multi_cleanup(state_->multi);
}

bool CurlHttpClient::IsAllowedUrl(const std::string& url) {
    // Refuses control characters, spaces and DEL before curl parses the link. Without the cast a
    // byte such as 0xC3 would be negative where char is signed, and would be refused as well.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    GlobalInit();
    CURLU* u = curl_url();
    bool allowed = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        std::string scheme = UrlPart(u, CURLUPART_SCHEME);
        std::string host = UrlPart(u, CURLUPART_HOST);
        bool credentials = !UrlPart(u, CURLUPART_USER).empty() || !UrlPart(u, CURLUPART_PASSWORD).empty();
        allowed = !credentials && !host.empty() &&
                  (scheme == "https" || (scheme == "http" && host == kLoopbackHost));
    }
    curl_url_cleanup(u);
    return allowed;
}

bool CurlHttpClient::Post(const std::string& url, std::string body, const std::vector<std::string>& headers,
                          Callback done, long timeoutMs) {
    if (engine::Application::offline()) return false;
    if (!IsAllowedUrl(url)) {
        engine::Log::Error(std::string(kRefusedUrl) + url.substr(0, 80));
        return false;
    }
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (t->easy == nullptr) return false;
    t->body = std::move(body);
    t->done = std::move(done);
    for (const std::string& h : headers)
        t->headers = curl_slist_append(t->headers, h.c_str());
    // No "100-continue" round trip: collectors answer a whole batch at once.
    t->headers = curl_slist_append(t->headers, "Expect:");

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl keeps this pointer and does not copy the body, so it must point into the Transfer and
    // not into the parameter. The explicit size lets the body hold zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendResponse);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->response);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Connecting gets at most 5 seconds of the total: a timeout of 10000 gives 5000, one of 3000
    // stays 3000.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 5000L));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A redirect would lead to a link that IsAllowedUrl() has not checked. The 3xx status is
    // handed to the callback instead, and Succeeded() is false for it.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string agent = "Zorvik/" + engine::Application::version();
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
    // A test server on this machine must never be reached through a proxy from the environment.
    if (IsLoopback(url)) curl_easy_setopt(e, CURLOPT_PROXY, "");

    // The Transfer has not joined the list yet and has no destructor of its own for curl's
    // objects, so they are freed here. The callback is not called.
    if (curl_multi_add_handle(state_->multi, e) != CURLM_OK) {
        curl_easy_cleanup(e);
        curl_slist_free_all(t->headers);
        return false;
    }
    state_->transfers.push_back(std::move(t));
    return true;
}

void CurlHttpClient::Poll() {
    if (state_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(state_->multi, &running);

    std::vector<std::pair<Callback, HttpResult>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(state_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(state_->transfers.begin(), state_->transfers.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == state_->transfers.end()) continue;
        Transfer& t = **it;
        HttpResult result;
        if (msg->data.result == CURLE_OK) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
            result.body = std::move(t.response);
        } else {
            // The buffer holds curl's detailed message for this transfer; if it is empty, the
            // general text for the code is used.
            result.error = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(msg->data.result);
        }
        // All that is needed from msg and the handle is read by now, as removing the handle makes
        // msg invalid. The reference t ends with the erase below.
        finished.emplace_back(std::move(t.done), std::move(result));
        curl_multi_remove_handle(state_->multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
        state_->transfers.erase(it);
    }
    // Callbacks run after the bookkeeping, so they may start new requests.
    for (auto& [done, result] : finished)
        if (done) done(result);
}

// Finished transfers leave the list before their callbacks run, so a callback does not see its own
// request counted here.
bool CurlHttpClient::Busy() const {
    return !state_->transfers.empty();
}

}  // namespace platform::http
