/*
 * Carries transfers on a thread of its own with libcurl's multi interface. `Add` queues a transfer
 * under the mutex and wakes the thread; `Run` makes an `Exchange` of each queued transfer, lets
 * libcurl work, drops the exchanges that are over and sleeps until there is traffic or a wake-up.
 * libcurl gives the bytes to `Receive` and the outcome, by way of `Advance`, to `Finish`, which
 * completes the response and sets `IsDone`. The mutex guards the queue, the ending flag and the
 * handle used for waking.
 */
#include "engine/platform/http_carrier.h"

#include <curl/curl.h>

#include <list>

#include "engine/platform/http.h"
#include "engine/platform/shared_library.h"

namespace engine {
namespace {

/// A server that sends less than a byte a second for this long, or takes this long to connect, has failed.
constexpr long SilenceSeconds = 20;
constexpr long MostRedirects = 5;
// The longest sleep between two rounds, and so about how long an abandoned transfer may go
// unnoticed.
constexpr int PollMilliseconds = 1000;

/// What is used of libcurl.
struct CurlLibrary : SharedLibrary {
    CurlLibrary() : SharedLibrary("libcurl.so.4") {}

    IMPORTED(curl_easy_cleanup);
    IMPORTED(curl_easy_getinfo);
    IMPORTED(curl_easy_init);
    IMPORTED(curl_easy_setopt);
    IMPORTED(curl_easy_strerror);
    IMPORTED(curl_global_cleanup);
    IMPORTED(curl_global_init);
    IMPORTED(curl_multi_add_handle);
    IMPORTED(curl_multi_cleanup);
    IMPORTED(curl_multi_info_read);
    IMPORTED(curl_multi_init);
    IMPORTED(curl_multi_perform);
    IMPORTED(curl_multi_poll);
    IMPORTED(curl_multi_remove_handle);
    IMPORTED(curl_multi_wakeup);
    IMPORTED(curl_slist_append);
    IMPORTED(curl_slist_free_all);
};

// Loads the library on the first call. If that throws, the static stays unset and a later call
// tries again.
const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

/// A transfer, for as long as libcurl has it.
class Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : _multi(multi), _transfer(std::move(transfer)) {
        const HttpRequest& request = _transfer->Request;
        Curl().curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str());
        // `Advance` gets the exchange back from this pointer, so an exchange must not move while
        // libcurl has it.
        Curl().curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        Curl().curl_easy_setopt(_easy, CURLOPT_WRITEDATA, _transfer.get());
        Curl().curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        // Without this, libcurl may use signals for its timeouts, which does not go with several
        // threads.
        Curl().curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        Curl().curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        Curl().curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
        Curl().curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
        Curl().curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // An answer that says it is longer than the cap ends before any of it is read.
        Curl().curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBytes));
        Curl().curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Leaving the game must not wait for a name lookup that hangs.
        Curl().curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // Without a body this is a GET, which follows redirects. A POST does not, so a redirect
        // comes back as its answer.
        if (request.JsonBody.empty()) {
            Curl().curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
            Curl().curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MostRedirects);
            // libcurl refuses a redirect to an address that it cannot read. A secure address never leads on to a plain
            // one.
            Curl().curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                                    request.Url.starts_with("https://") ? "https" : "http,https");
        } else {
            // libcurl does not copy this list or the body below. The destructor frees the list,
            // and `_transfer` keeps the body alive.
            _headers = Curl().curl_slist_append(nullptr, "Content-Type: application/json");
            Curl().curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
            Curl().curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.JsonBody.c_str());
        }
        // A transfer that libcurl does not take is done at once, and the next sweep in `Run`
        // removes it.
        if (Curl().curl_multi_add_handle(_multi, _easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // headers go last because the handle refers to them.
    ~Exchange() {
        Curl().curl_multi_remove_handle(_multi, _easy);
        Curl().curl_easy_cleanup(_easy);
        Curl().curl_slist_free_all(_headers);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool IsOver() const { return _transfer->IsDone || _transfer->IsAbandoned; }

    void Finish(CURLcode result) {
        HttpResponse& response = _transfer->Response;
        if (result == CURLE_OK) {
            // libcurl writes a `long` here, so the status cannot be read straight into the
            // response.
            long status = 0;
            Curl().curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            response.Status = static_cast<int>(status);
        } else {
            const bool isTooLong = result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED;
            // Replaces the whole response, so a body that came in part is dropped.
            response = {.Error = isTooLong ? "the answer is too long" : Curl().curl_easy_strerror(result)};
        }
        _transfer->IsDone = true;
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
        auto& transfer = *static_cast<HttpTransfer*>(target);
        // Taking fewer bytes than offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
        // `Finish` reports as too long. With a cap of 100 and 90 received, 20 more would make 110
        // and are refused whole.
        if (transfer.BytesReceived + count > transfer.Request.MaxBytes) return 0;
        transfer.Response.Body.append(bytes, count);
        transfer.BytesReceived += count;
        return count;
    }

    CURLM* _multi;
    std::shared_ptr<HttpTransfer> _transfer;
    CURL* _easy = Curl().curl_easy_init();
    curl_slist* _headers = nullptr;
};

void Advance(CURLM* multi) {
    int remaining = 0;
    Curl().curl_multi_perform(multi, &remaining);
    // A message is good until its handle is removed, so the exchange is finished here and
    // destroyed later, in `Run`.
    while (const CURLMsg* message = Curl().curl_multi_info_read(multi, &remaining)) {
        Exchange* exchange = nullptr;
        Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->Finish(message->data.result);
    }
}

}  // namespace

HttpCarrier::HttpCarrier() {
    // A missing library throws here, where there is someone to catch it.
    Curl();
    _thread = std::thread{[this] { Run(); }};
}

HttpCarrier::~HttpCarrier() {
    {
        const std::scoped_lock lock{_mutex};
        _isEnding = true;
        // Woken under the lock: `Run` cannot see `_isEnding` and clean up the handle before this
        // call is over.
        if (_multi) Curl().curl_multi_wakeup(_multi);
    }
    _thread.join();
}

void HttpCarrier::Add(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock{_mutex};
    _added.push_back(std::move(transfer));
    // Before `Run` has set `_multi` there is nothing to wake; the first round takes the queue
    // anyway.
    if (_multi) Curl().curl_multi_wakeup(_multi);
}

void HttpCarrier::Run() {
    Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = Curl().curl_multi_init();
    std::list<Exchange> exchanges;
    while (true) {
        {
            const std::scoped_lock lock{_mutex};
            if (_isEnding) break;
            _multi = multi;
            // A list keeps its elements in place, as the pointer given to libcurl requires.
            for (auto& transfer : std::exchange(_added, {})) exchanges.emplace_back(multi, std::move(transfer));
        }
        Advance(multi);
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        // A wake-up that comes before this call is remembered and ends it at once, so a transfer
        // added meanwhile does not wait.
        Curl().curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
    }
    // The exchanges take their handles out of `multi`, so they must go before it does.
    exchanges.clear();
    Curl().curl_multi_cleanup(multi);
    Curl().curl_global_cleanup();
}

}  // namespace engine
