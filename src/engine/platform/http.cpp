/*
 * Queues each request with its callback and its owner's lifetime flag, and lets a carrier fill in
 * the shared transfer. OnFrame looks through the queue and delivers finished answers, so callbacks
 * run there and never inside Send. The helpers check addresses and quote text for JSON.
 */
#include "engine/platform/http.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/http_carrier.h"

namespace engine {

std::string HttpResponse::Describe() const {
    return IsConnectionError() ? Error : fmt::format("HTTP status {}", Status);
}

Http::Http() = default;
Http::~Http() = default;

std::shared_ptr<const HttpTransfer> Http::Send(const Object& owner, HttpRequest request, Callback done) {
    const auto transfer = std::make_shared<HttpTransfer>();
    transfer->Request = std::move(request);
    // Queued before it is carried, so a refused or instantly answered request also reports through
    // OnFrame.
    _pending.push_back({transfer, owner.Lifetime(), std::move(done)});
    if (IsWebUrl(transfer->Request.Url)) {
        Carry(transfer);
    } else {
        transfer->Response.Error = "no http(s) address";
        transfer->IsDone = true;
    }
    return transfer;
}

void Http::Get(const Object& owner, std::string url, Callback done) {
    Send(owner, {std::move(url)}, std::move(done));
}

void Http::PostJson(const Object& owner, std::string url, std::string json, Callback done) {
    Send(owner, {std::move(url), std::move(json)}, std::move(done));
}

void Http::Carry(const std::shared_ptr<HttpTransfer>& transfer) {
    // Made with the first request carried, so an override of Carry that does not call this one
    // never creates it.
    if (!_carrier) _carrier = std::make_unique<HttpCarrier>();
    _carrier->Add(transfer);
}

void Http::OnFrame() {
    // The queue is taken out first because a callback may send again, which would otherwise grow
    // the vector being walked. Unfinished requests are put back.
    for (Pending& pending : std::exchange(_pending, {})) {
        if (!*pending.IsOwnerAlive) {
            pending.Transfer->IsAbandoned = true;
        } else if (pending.Transfer->IsDone) {
            Guarded("HTTP answer", [&] { pending.Done(pending.Transfer->Response); });
        } else {
            _pending.push_back(std::move(pending));
        }
    }
}

bool IsWebUrl(std::string_view text) {
    // A scheme with nothing after it is refused.
    const auto hasScheme = [&](std::string_view scheme) { return text.starts_with(scheme) && text != scheme; };
    // Taken as unsigned, bytes from 0x80 up pass; as signed chars they would be negative and count
    // as blanks.
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string QuoteJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace engine
