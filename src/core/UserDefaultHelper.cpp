/*
 * Reads and writes the device's settings store under hashed names. Each call first goes through
 * setting(), which settles the stored key when a name is first used; readings then also settle
 * their fallback through firstFallback.
 */
#include "core/UserDefaultHelper.h"

#include "core/Digest.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"
#include "host/SettingsStore.h"

namespace zorvy {
namespace {

// Returns a reference into the setting's own entry, so it outlives the call.
template <class T>
const T& firstFallback(std::optional<T>& kept, T offered) {
    if (!kept) kept = std::move(offered);
    return *kept;
}

}  // namespace

int UserDefaultHelper::getInteger(std::string_view name, int fallback) {
    Setting& found = setting(name);
    const auto value = SettingsStore::get().getInteger(found.storedKey, firstFallback(found.integerFallback, fallback));
    return saturate(static_cast<double>(value));
}

std::string UserDefaultHelper::getString(std::string_view name, std::string_view fallback) {
    Setting& found = setting(name);
    return SettingsStore::get().getString(found.storedKey, firstFallback(found.textFallback, std::string(fallback)));
}

bool UserDefaultHelper::getBool(std::string_view name, bool fallback) {
    Setting& found = setting(name);
    return SettingsStore::get().getBool(found.storedKey, firstFallback(found.boolFallback, fallback));
}

void UserDefaultHelper::setInteger(std::string_view name, int value) {
    SettingsStore::get().setInteger(setting(name).storedKey, value);
}

void UserDefaultHelper::setString(std::string_view name, std::string_view value) {
    SettingsStore::get().setString(setting(name).storedKey, value);
}

void UserDefaultHelper::setBool(std::string_view name, bool value) {
    SettingsStore::get().setBool(setting(name).storedKey, value);
}

UserDefaultHelper::Setting& UserDefaultHelper::setting(std::string_view name) {
    // A known name keeps its key, even if the login state has changed since.
    if (const auto known = settings_.find(name); known != settings_.end()) return known->second;

    const ServerConfig& session = ServerConfig::get();
    // These two names stay with the device even after the login.
    const bool perPlayer = session.WEB_LOGINED && !bindingPending_ && name != KEY::OPEN_ID && name != KEY::BIND_DEVICE;
    // With UID "42", "oil_push" is hashed as "42_oil_push" for a player and as "oil_push" for the
    // device.
    const std::string source = (perPlayer ? session.UID + "_" : "") + std::string(name);
    return settings_.emplace(name, Setting{.storedKey = md5Hex(source)}).first->second;
}

}  // namespace zorvy
