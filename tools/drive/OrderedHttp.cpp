/*
 * Ids rise with each send, and the transport's callback only stores the response; deliver() later
 * runs completions from the lowest id. If request 2 is answered before 1, both wait for 1.
 */
#include "tools/drive/OrderedHttp.h"

namespace zorvy::drive {

// The transport's callbacks refer into exchanges_, so they must not outlive it.
OrderedHttp::~OrderedHttp() {
    for (const auto& entry : exchanges_) transport_.cancel(entry.second.transportId);
}

HttpRequestId OrderedHttp::send(HttpRequest request, Completion done) {
    if (onSend_) onSend_(request);
    Exchange& exchange = exchanges_[++lastId_];
    exchange.done = std::move(done);
    exchange.transportId = transport_.send(std::move(request),
                                           [&exchange](const HttpResponse& response) { exchange.response = response; });
    return lastId_;
}

void OrderedHttp::cancel(HttpRequestId id) {
    if (const auto cancelled = exchanges_.extract(id)) transport_.cancel(cancelled.mapped().transportId);
}

void OrderedHttp::deliver() {
    // A completion may send and cancel, so the first is looked up afresh each time.
    while (!exchanges_.empty() && exchanges_.begin()->second.response) {
        // Taken out first, so a completion that cancels its own id finds nothing.
        const auto first = exchanges_.extract(exchanges_.begin());
        if (first.mapped().done) first.mapped().done(*first.mapped().response);
    }
}

}  // namespace zorvy::drive
