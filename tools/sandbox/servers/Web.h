#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Run.h"

namespace zorvy::sandbox {

/// The fields of a request's form body.
class Form {
public:
    Form() = default;
    Form(std::initializer_list<std::pair<const std::string, std::string>> fields) : fields_(fields) {}
    explicit Form(const std::multimap<std::string, std::string>& fields) : fields_(fields.begin(), fields.end()) {}

    /// Empty for an absent field.
    std::string operator[](const std::string& name) const;
    /// 0 for an absent field, and for one that is no number.
    int number(const std::string& name) const;

private:
    std::map<std::string, std::string> fields_;
};

struct WebPage {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    /// The connection breaks before the whole body has gone out.
    bool cutShort = false;
};

/// What the web server answers, apart from HTTP.
class Web : public Service<Web> {
public:
    /// The first segment of every web service's path.
    static constexpr std::string_view kPrefix = "/zorvy";

    using Handler = std::function<WebPage(const Form&)>;

    void addPage(const std::string& path, Handler handler) { pages_[path] = std::move(handler); }
    void addService(const std::string& path, Handler handler) { addPage(std::string(kPrefix) + path, handler); }
    WebPage serve(const std::string& path, const Form& form);

    /// "127.0.0.1:PORT".
    std::string host;
    int gamePort = 0;
    /// No request gets an answer.
    bool down = false;
    /// JSON members that replace or join those of the server-info reply.
    std::string serverInfoChanges = "{}";

private:
    std::map<std::string, Handler> pages_;
};

/// Registers the server info, the notice, the regions, the logins and the payment.
void installWebServices();
/// Registers the services of the game's own accounts.
void installAccounts();

}  // namespace zorvy::sandbox
