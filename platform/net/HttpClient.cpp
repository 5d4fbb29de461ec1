/*
 * Runs GET and POST requests over one curl multi handle per client and gives the caller an
 * HttpOperation for each. Start() checks the request, fills a State and puts it on the active
 * list. HttpClient::Poll(), or IsDone() on an unfinished operation, moves all transfers of that
 * client on. Once started, a transfer ends in Finish(), whether by answer, error, timeout or
 * abort, and its curl handles are freed there. A refused request still returns an operation, with
 * the result Refused and the reason in its error.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace platform {

// Holds what curl points to during a transfer: the post body, the error buffer, the header list
// and the State itself as callback data. The operation and the active list share it, so its
// address stays fixed and the response can be read after the transfer has left the list.
struct HttpOperation::State {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    std::string url;
    std::string postBody;
    double deadline = 0;
    size_t maxBody = 0;
    bool tooLarge = false;
};

namespace {
constexpr long kCaCacheSeconds = 24L * 3600L;

// Replaces every form of the URL that could carry a secret with its redacted form.
std::string Scrub(std::string text, const std::string& url) {
    const std::string redacted = HttpClient::RedactUrl(url);
    // The part from '?' on is searched for by itself too, as a message may quote only the query.
    // Without a '?' the min turns npos into the length, so substr gives an empty string, which is
    // skipped, instead of throwing.
    for (const std::string& secret : {url, url.substr(std::min(url.find('?'), url.size()))}) {
        if (secret.empty()) continue;
        // A link with no query and no user part redacts to itself, so the search has to go on
        // behind the inserted text or it would find the same place forever.
        for (size_t pos = text.find(secret); pos != std::string::npos; pos = text.find(secret, pos))
            text.replace(pos, secret.size(), redacted), pos += redacted.size();
    }
    return text;
}

// Returning less than n makes curl stop the transfer with a write error, and tooLarge lets
// Complete() name the real cause. A body of exactly maxBody passes: with a limit of 100 and 60
// held, a chunk of 40 fits and one of 41 ends the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<HttpOperation::State*>(user);
    size_t n = size * count;
    if (state->response.body.size() + n > state->maxBody) {
        state->tooLarge = true;
        return 0;
    }
    state->response.body.append(data, n);
    return n;
}

// curl calls this once per header line. "X-Id: 7" is stored as "X-Id" and "7", with the name's
// case as sent and repeated names as separate entries. The blank line that ends the headers has no
// colon and is passed over. Each path returns n, since any other number would fail the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<HttpOperation::State*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    // Each response of a redirect chain starts again with its own status line.
    if (line.starts_with("HTTP/")) {
        state->response.headers.clear();
        return n;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    std::string_view key = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    state->response.headers.emplace_back(std::string(key), std::string(value));
    return n;
}
}  // namespace

// The client and each of its operations own this together, so an operation can still poll or abort
// after its client is gone. State has no pointer back, which avoids an ownership cycle.
struct HttpOperation::ClientState {
    CURLM* multi = nullptr;
    // TLS sessions and DNS answers shared by every transfer of this client (all on the main thread,
    // so no lock functions are needed).
    CURLSH* share = nullptr;
    std::vector<std::shared_ptr<State>> active;

    ClientState() {
        multi = curl_multi_init();
        share = curl_share_init();
        if (share) {
            curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
            curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        }
    }
    // The easy handles go first: they must leave the multi handle before its cleanup, and curl
    // will not free a share object that a handle still uses.
    ~ClientState() {
        for (auto& s : active)
            Release(*s);
        if (multi) curl_multi_cleanup(multi);
        if (share) curl_share_cleanup(share);
    }

    // Clearing both pointers turns a second call for the same State into a no-op. Start() also
    // uses this when the transfer could not be added.
    void Release(State& s) {
        if (s.easy) {
            if (multi) curl_multi_remove_handle(multi, s.easy);
            curl_easy_cleanup(s.easy);
            s.easy = nullptr;
        }
        if (s.headerList) {
            curl_slist_free_all(s.headerList);
            s.headerList = nullptr;
        }
    }

    // s must not refer to an element of active, because the erase would destroy the pointer it
    // refers to. Callers pass their own copy or the operation's pointer.
    void Finish(const std::shared_ptr<State>& s, HttpResult result, std::string error) {
        s->response.result = result;
        s->response.error = Scrub(std::move(error), s->url);
        Release(*s);
        std::erase(active, s);
    }

    void Complete(const std::shared_ptr<State>& s, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(s->easy, CURLINFO_RESPONSE_CODE, &status);
            s->response.status = status;
            // curl reports CURLE_OK for any complete answer, so error statuses are sorted out
            // here: 404 becomes ProtocolError with "HTTP/1.1 404", whatever HTTP version was
            // spoken. A redirect that was not followed counts as Success, so a caller that needs
            // 2xx checks the status, as EventCollector does.
            if (status >= 400)
                return Finish(s, HttpResult::ProtocolError, "HTTP/1.1 " + std::to_string(status));
            return Finish(s, HttpResult::Success, "");
        }
        std::string error;
        // Comes before the code is looked at, which would only tell of a failed write.
        if (s->tooLarge)
            error = HttpClient::kTooLarge;
        else if (code == CURLE_OPERATION_TIMEDOUT)
            error = HttpClient::kTimeout;
        else
            error = std::string(curl_easy_strerror(code)) +
                    (s->errorBuffer[0] ? ": " + std::string(s->errorBuffer) : "");
        Finish(s, HttpResult::ConnectionError, error);
    }

    void Poll() {
        if (!multi || active.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active.begin(), active.end(),
                                   [&](auto& s) { return s->easy == msg->easy_handle; });
            if (it != active.end()) Complete(std::shared_ptr<State>(*it), msg->data.result);
        }
        // A second time limit beside curl's own, measured on the engine's real-time clock.
        // Completed transfers have already left active, so an answer that arrived in this call
        // wins over an expired deadline. The loop walks a copy because Finish() erases from
        // active.
        const double now = engine::Time::realtimeSinceStartup();
        for (auto& s : std::vector<std::shared_ptr<State>>(active))
            if (now >= s->deadline) Finish(s, HttpResult::ConnectionError, HttpClient::kTimeout);
    }
};

HttpOperation::HttpOperation(std::shared_ptr<State> state, std::shared_ptr<ClientState> client)
    : state_(std::move(state)), client_(std::move(client)) {}

// Dropping the last pointer to a running operation cancels it, so a caller has to keep the
// operation until it is done.
HttpOperation::~HttpOperation() {
    Abort();
}

// Polling here means that a caller who only waits for one operation needs no separate
// HttpClient::Poll(); the client's other transfers move on as well.
bool HttpOperation::IsDone() {
    if (!state_->response.done()) client_->Poll();
    return state_->response.done();
}

const HttpResponse& HttpOperation::response() const {
    return state_->response;
}

void HttpOperation::Abort() {
    if (state_->response.done()) return;
    client_->Finish(state_, HttpResult::ConnectionError, "Request aborted");
}

HttpClient::HttpClient() {
    // A static initialiser runs once however many clients are built, and before the first
    // ClientState creates its handles.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    state_ = std::make_shared<HttpOperation::ClientState>();
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

size_t HttpClient::ActiveCount() const {
    return state_->active.size();
}

void HttpClient::Poll() {
    state_->Poll();
}

// "user:pw@host/a?k=1" becomes "host/a?...". Only an '@' before the first slash after the scheme
// marks a user part, so "host/a@b" stays whole, and taking the last such '@' also removes a
// password that contains one. A fragment is cut in the same way as a query.
std::string HttpClient::RedactUrl(std::string_view url) {
    size_t scheme = url.find("://");
    size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t end = url.find_first_of("?#", start);
    std::string_view head = url.substr(0, end);
    std::string out(head);
    size_t slash = out.find('/', start);
    size_t at = out.rfind('@', slash == std::string::npos ? out.size() : slash);
    if (at != std::string::npos && at >= start) out.erase(start, at + 1 - start);
    if (end != std::string_view::npos) out += "?...";
    return out;
}

// Works byte by byte, so a space becomes "%20" and the two UTF-8 bytes C3 A9 become "%C3%A9". The
// unsigned type keeps isalnum() defined and the index c >> 4 within 0 to 15 for bytes above 0x7F.
std::string HttpClient::Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool HttpClient::IsLoopbackHost(std::string_view host) {
    std::string h(host);
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

namespace {
struct UrlCheck {
    std::string refusal;
    std::string scheme;
    bool loopback = false;
};

// An empty refusal means the link is accepted. A link that does not parse leaves scheme and host
// empty and so ends as kBadUrl, before the tests for credentials and scheme.
UrlCheck CheckUrl(const HttpRequest& request) {
    UrlCheck check;
    std::string host;
    bool credentials = false;
    if (CURLU* parsed = curl_url()) {
        if (curl_url_set(parsed, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK) {
            char* part = nullptr;
            if (curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) check.scheme = part;
            curl_free(part);
            part = nullptr;
            if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) host = part;
            curl_free(part);
            for (CURLUPart secret : {CURLUPART_USER, CURLUPART_PASSWORD}) {
                part = nullptr;
                credentials |= curl_url_get(parsed, secret, &part, 0) == CURLUE_OK;
                curl_free(part);
            }
        }
        curl_url_cleanup(parsed);
    }
    if (check.scheme.empty() || host.empty()) {
        check.refusal = HttpClient::kBadUrl;
        return check;
    }
    // Credentials belong in a header from a setting, never in a link that ends up in logs.
    if (credentials) {
        check.refusal = HttpClient::kCredentials;
        return check;
    }
    std::transform(check.scheme.begin(), check.scheme.end(), check.scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    check.loopback = HttpClient::IsLoopbackHost(host);
    // Plain http passes either for a loopback host with allowInsecureLoopback, or for any host
    // with allowPlainHttp. Other schemes are refused whatever the flags say.
    const bool plainAllowed = (request.allowInsecureLoopback && check.loopback) || request.allowPlainHttp;
    if (check.scheme != "https" && !(check.scheme == "http" && plainAllowed))
        check.refusal = HttpClient::kRefusedScheme + HttpClient::RedactUrl(request.url);
    return check;
}
}  // namespace

std::string HttpClient::UrlRefusal(const HttpRequest& request) {
    return CheckUrl(request).refusal;
}

std::shared_ptr<HttpOperation> HttpClient::Get(HttpRequest request) {
    return Start(std::move(request), nullptr);
}

std::shared_ptr<HttpOperation> HttpClient::Post(HttpRequest request, std::string body,
                                                std::string contentType) {
    request.headers.emplace_back("Content-Type", std::move(contentType));
    // Start() moves the body into the State before it returns, so pointing to this local parameter
    // is enough.
    return Start(std::move(request), &body);
}

std::shared_ptr<HttpOperation> HttpClient::Start(HttpRequest request, std::string* postBody) {
    auto state = std::make_shared<HttpOperation::State>();
    state->url = request.url;
    // Created before the checks so that refuse() has an operation to return.
    auto op = std::make_shared<HttpOperation>(state, state_);
    auto refuse = [&](std::string why) {
        state->response.result = HttpResult::Refused;
        state->response.error = Scrub(std::move(why), state->url);
        return op;
    };
    if (engine::Application::offline()) return refuse(kOffline);
    const UrlCheck check = CheckUrl(request);
    if (!check.refusal.empty()) return refuse(check.refusal);

    CURL* easy = curl_easy_init();
    if (!easy) return refuse("Request refused: no transfer handle");
    state->easy = easy;
    state->maxBody = request.maxBodyBytes;
    // curl reads a timeout of 0 as no limit, so 0.0004 seconds, which truncates to 0 ms, is raised
    // to 1.
    const long timeoutMs = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0));
    state->deadline = engine::Time::realtimeSinceStartup() + std::max(0.0, request.timeoutSeconds);

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    if (postBody) {
        // curl keeps only the pointer, so the body has to be in its final place in the State
        // before data() is taken, and must not change while the transfer runs.
        state->postBody = std::move(*postBody);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state->postBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state->postBody.size()));
        // No "100-continue" round trip before the body.
        state->headerList = curl_slist_append(state->headerList, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, check.scheme == "https" ? "https" : "http");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Loading the CA bundle takes tens of milliseconds; the multi handle keeps the parsed store for
    // every later transfer. OpenSSL's cache is skipped while a CA folder is set as well, and the
    // bundle holds the same certificates, so the folder is left out.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, kCaCacheSeconds);
    if (state_->share) curl_easy_setopt(easy, CURLOPT_SHARE, state_->share);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, state.get());
    // A loopback request never goes through a proxy.
    if (check.loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    // Nothing follows a redirect away from loopback; a post is never re-sent elsewhere (turned
    // into a GET it would look delivered while its body went nowhere).
    if (check.loopback || postBody) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Redirects may lead only to https, even when the first link was allowed to use plain
        // http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    // A header that fails the test below is left out without an error, and the request still goes.
    for (const auto& [key, value] : request.headers) {
        // A header line with a line break could smuggle a second header.
        if (key.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos)
            continue;
        state->headerList = curl_slist_append(state->headerList, (key + ": " + value).c_str());
    }
    // Set after the loop because appending to an empty list creates its head.
    if (state->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state->headerList);

    if (!state_->multi || curl_multi_add_handle(state_->multi, easy) != CURLM_OK) {
        state_->Release(*state);
        return refuse("Request refused: cannot start the transfer");
    }
    // Joins the list only once curl has taken the handle, so each entry here has a transfer that
    // can complete.
    state_->active.push_back(state);
    return op;
}

// IsDone() does the polling, once per frame. op lives in the coroutine's frame, so destroying the
// waiting coroutine aborts the transfer if nobody else holds the operation.
engine::Task<HttpResponse> HttpClient::Fetch(HttpRequest request) {
    std::shared_ptr<HttpOperation> op = Shared().Get(std::move(request));
    while (!op->IsDone())
        co_await engine::NextFrame();
    co_return op->response();
}

}  // namespace platform
