/*
 * Parses the web server's JSON into Content handles and reads them without failing on a missing or
 * oddly typed value. All handles taken from one reply share ownership of the parsed document and
 * point into it, so a part stays valid after the whole is gone. The same list of credential names
 * serves both log forms, the JSON one and the form body.
 */
#include "net/WebContent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace zorvy::web {

using Json = nlohmann::json;

namespace {

/// Copying and printing JSON recurse, so a hostile depth would overflow the stack.
constexpr int kMaxDepth = 32;
constexpr const char* kMask = "******";

/// Also the fields that repeat a credential: `type` is the `uniqueCode`, and the stores' payment texts hold the open
/// id.
constexpr std::string_view kCredentials[] = {
    "password",   "oldPassword", "newPassword", "token",     "secret",     "openid",        "receipt",  "params",
    "uniqueCode", "whiteList",   "ACCOUNT_ID",  "user_id",   "uid",        "CALLBACK_INFO", "userInfo", "extinfo",
    "extInfo",    "extReserved", "notify_url",  "notifyUrl", "NOTIFY_URL", "type",
};

// The comparison is exact and minds the case, which is why the list holds both "extinfo" and
// "extInfo".
bool isCredential(std::string_view name) {
    return std::ranges::find(kCredentials, name) != std::end(kCredentials);
}

std::optional<Json> parseJson(std::string_view text) {
    bool tooDeep = false;
    // Depth counts from 0 at the outermost value. Refusing a part only drops that part from the
    // result, so the flag remembers the refusal; otherwise a reply cut short would pass for a
    // whole one.
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    // The last argument turns exceptions off: a syntax error gives a discarded value, which the
    // next line tests.
    Json json = Json::parse(text, limitDepth, false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

// Works in place and goes down through objects and arrays. {"uid":7,"info":"{\"a\":1}"} ends with
// both values masked: the first for its name, the second because its text contains a quote
// followed by a colon.
void mask(Json& json) {
    if (json.is_string()) {
        // JSON inside a text may hold credentials of its own.
        const std::string& text = json.get_ref<const std::string&>();
        if (text.find("\":") != std::string::npos) json = kMask;
    } else if (json.is_structured()) {
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            // Only an object's iterator has a key, and asking an array's for one throws, so the
            // kind is tested first. A credential that is itself an object or a list is replaced
            // whole.
            if (json.is_object() && isCredential(entry.key())) *entry = kMask;
            mask(*entry);
        }
    }
}

}  // namespace

struct Content::Value {
    /// Keeps the document alive, of which `json` is a part.
    std::shared_ptr<const Json> document;
    const Json& json;

    // `inner` must lie within `document`, since only the document is kept alive and `inner` is
    // held by reference.
    Content part(const Json& inner) const {
        Content content;
        content.value_.reset(new Value{document, inner});
        return content;
    }
};

std::optional<Content> Content::parse(std::string_view text) {
    std::optional<Json> json = parseJson(text);
    if (!json) return std::nullopt;
    const auto document = std::make_shared<const Json>(std::move(*json));
    return Value{document, *document}.part(*document);
}

bool Content::isPresent() const {
    return value_ && !value_->json.is_null();
}

bool Content::isList() const {
    return value_ && value_->json.is_array();
}

bool Content::isNumber() const {
    return value_ && value_->json.is_number();
}

// Anything but an object contains no member, so lookups can be chained through absent values and
// simply end in an absent one. The test must come first, because reading a missing key of a const
// Json is undefined.
Content Content::operator[](const std::string& member) const {
    return value_ && value_->json.contains(member) ? value_->part(value_->json[member]) : Content();
}

// The names come in sorted order, not in the order that the server wrote them.
std::vector<std::string> Content::memberNames() const {
    std::vector<std::string> names;
    if (!value_ || !value_->json.is_object()) return names;
    for (const auto& entry : value_->json.items()) names.push_back(entry.key());
    return names;
}

std::vector<Content> Content::elements() const {
    std::vector<Content> elements;
    if (!isList()) return elements;
    for (const Json& element : value_->json) elements.push_back(value_->part(element));
    return elements;
}

std::string Content::text() const {
    if (!isPresent()) return {};
    return value_->json.is_string() ? value_->json.get<std::string>() : json();
}

// Goes through the text, so 5, "5" and 5.0 all give 5. "12abc" fails because the parse stops
// before the end, 5.5 because it is not whole, and 3000000000 because it exceeds an int. The range
// is tested before the cast, which would be undefined for such a value.
std::optional<int> Content::integer() const {
    const std::string digits = text();
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    const bool fits = std::abs(number) <= std::numeric_limits<int>::max() && number == std::trunc(number);
    if (digits.empty() || *end != '\0' || !fits) return std::nullopt;
    return static_cast<int>(number);
}

bool Content::flag() const {
    return text() == "true" || integer().value_or(0) != 0;
}

std::string Content::json() const {
    return value_ ? value_->json.dump() : "null";
}

// Masks a copy, because the document is shared with other handles.
std::string Content::maskedJson() const {
    Json copy = value_ ? value_->json : Json();
    mask(copy);
    return copy.dump();
}

std::string maskForm(std::string_view body) {
    std::string masked;
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        const std::string_view name = pair.substr(0, pair.find('='));
        // The last pair has no "&" after it, so skipping one more character would run past the
        // end; the minimum prevents that.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));
        // The name stays readable: "uid=7&a=b" becomes "uid=******&a=b".
        masked += isCredential(name) ? std::string(name) + "=" + kMask : std::string(pair);
        if (!body.empty()) masked += '&';
    }
    return masked;
}

}  // namespace zorvy::web
