#include "tools/sandbox/servers/Web.h"

#include <charconv>

#include "base/Log.h"
#include "tools/sandbox/servers/Content.h"

namespace zorvy::sandbox {

std::string Form::operator[](const std::string& name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? std::string() : found->second;
}

int Form::number(const std::string& name) const {
    const std::string text = (*this)[name];
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

WebPage Web::serve(const std::string& path, const Form& form) {
    if (down) return {.body = "down", .cutShort = true};
    if (const auto found = pages_.find(path); found != pages_.end()) return found->second(form);
    if (std::optional<WebPage> file = Content::get().serve(path)) return *file;
    if (path.starts_with(kPrefix)) programmingError("sandbox: {} has no handler", path);
    return {.status = 404};
}

}  // namespace zorvy::sandbox
