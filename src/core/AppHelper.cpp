/*
 * Asks the Android or iOS host about the installed package and answers version questions from the
 * reply. The package version is fetched once and cached, and the version checks build on it. Where
 * the host gives no answer, as on the desktop, the first version stands in.
 */
#include "core/AppHelper.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/HostCall.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "host/Clipboard.h"
#include "host/HostInfo.h"

namespace zorvy {
namespace {

constexpr const char* kFirstVersion = "1.0.0";
constexpr const char* kNewPushServiceVersion = "1.1.6";

std::optional<std::string> askPackage(const char* method) {
    const HostInfo& host = HostInfo::get();
    if (host.isAndroid()) return callAndroid(androidClass("AppHelper"), method, {}, AndroidResult::Text);
    // The first iOS packages lack these calls.
    if (host.isIos() && callIos("IAPManager", "hasIOSVersion") == "true") return callIos("DeviceHelper", method);
    return std::nullopt;
}

std::vector<int> threeNumbers(std::string_view version) {
    std::vector<int> numbers = splitVersion(version);
    numbers.resize(3);
    return numbers;
}

}  // namespace

const std::string& AppHelper::getPackageVersion() {
    if (!packageVersion_) packageVersion_ = askPackage("getPackageVersion").value_or(kFirstVersion);
    return *packageVersion_;
}

std::string AppHelper::getApplicationName() {
    // The text "nil" counts as no name. An unknown name is not settled: the next call asks again,
    // and meanwhile the default name is returned.
    const auto known = [this] { return !applicationName_.empty() && applicationName_ != "nil"; };
    if (!known() && (!HostInfo::get().isAndroid() || validVersion(kFirstVersion))) {
        applicationName_ = askPackage("getApplicationName").value_or("");
    }
    return known() ? applicationName_ : getLang("Caldrith");
}

void AppHelper::copyText(const std::string& text) {
    switch (HostInfo::get().platform()) {
        case PlatformKind::Ios: callIos("DeviceHelper", "copyText", {{"text", text}}); break;
        case PlatformKind::Android: callAndroid(androidClass("AppHelper"), "copyText", {text}); break;
        case PlatformKind::Desktop: Clipboard::get().setText(text); break;
    }
}

bool AppHelper::validVersion(std::string_view version) {
    return threeNumbers(getPackageVersion()) >= threeNumbers(version);
}

std::int64_t AppHelper::getVerNumber() {
    return toInteger(fmt::format("{}", fmt::join(threeNumbers(getPackageVersion()), ""))).value_or(0);
}

bool AppHelper::hasXGVersion() {
    // The bound itself is excluded: 1.1.5 has the older service, 1.1.6 does not.
    return HostInfo::get().isAndroid() && !validVersion(kNewPushServiceVersion);
}

bool AppHelper::isOldVersion() {
    // An id left empty in the configuration matches no package, even if the bundle id is empty
    // too.
    const auto isPackage = [](const std::string& id) { return !id.empty() && id == DeviceHelper::get().getBundleId(); };
    const std::string& version = getPackageVersion();
    if (isPackage(Config::get().oldAndroidPackageId)) {
        // Whole strings are compared because `threeNumbers` would drop the fourth number, which
        // tells these packages apart.
        if (version == "1.0.0.2" || version == "1.0.0.5" || version == "1.0.0.6") return true;
    }
    return isPackage(Config::get().oldIosPackageId) && (version == "1.0.4" || version == "1.0.5");
}

const std::string& AppHelper::getChannel() const {
    return Config::get().channel;
}

const std::string& AppHelper::getSubChannel() const {
    return Config::get().subChannel;
}

}  // namespace zorvy
