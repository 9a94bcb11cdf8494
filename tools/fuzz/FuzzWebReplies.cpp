// Any text from the web server, read as each kind of reply, masked for the log, and as the notice page.

#include "app/startup/NoticePage.h"
#include "net/WebContent.h"
#include "net/WebMessages.h"

namespace {

template <class... Replies>
void readAs(const zorvy::web::Content& content) {
    std::tuple<Replies...> replies;
    (zorvy::web::read(content, std::get<Replies>(replies)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvy::web;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zorvy::readNoticeHtml(text);
    maskForm(text);
    if (const auto content = Content::parse(text)) {
        content->maskedJson();
        readAs<ServerInfo, Region, std::vector<Region>, std::vector<LoginEntry>, Tourist, Account, MailBinding>(
            *content);
    }
    return 0;
}
