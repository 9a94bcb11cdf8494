/*
 * Works out who this device is and how much storage it has, asking the phone app's own classes on
 * iOS and Android and using fixed answers on the desktop. Identities that must last go through
 * KeptIdentity, which stores them in the settings and, on Android, in an external file too. The
 * device id is built from the bundle id and the device UUID only when no kept one is found. Device
 * type, bundle id and device id are then cached in the object.
 */
#include "core/DeviceHelper.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "core/Digest.h"
#include "core/HostCall.h"
#include "core/Utils.h"
#include "host/HostInfo.h"
#include "host/SettingsStore.h"
#include "host/Storage.h"

namespace zorvy {
namespace {

constexpr const char* kDefaultBundleId = "com.tollek.quorvant";
constexpr std::int64_t kDesktopStorage = 1024;
constexpr double kIosReserve = 60;
constexpr double kAndroidReserve = 300;
constexpr double kAndroidDownloadFactor = 3;

/// An identity in the settings, which Android also keeps in a file that survives a reinstall.
struct KeptIdentity {
    const char* setting;
    const char* file;

    // The settings come first, and only Android falls back to the file. What the file gives is
    // copied into the settings, so the next read finds it there. A file that is unreadable or
    // empty counts as no identity.
    std::string read() const {
        std::string value = SettingsStore::get().getString(md5Hex(setting));
        if (!value.empty() || !HostInfo::get().isAndroid()) return value;
        const Result<std::string> content = readFile(Storage::get().externalFolder() / file);
        if (!content || content->empty()) return "";
        SettingsStore::get().setString(md5Hex(setting), *content);
        return *content;
    }

    void write(const std::string& value) const {
        SettingsStore::get().setString(md5Hex(setting), value);
        // A failed file write is only logged, because the settings were given the value just
        // before.
        if (HostInfo::get().isAndroid() && !writeFileAtomically(Storage::get().externalFolder() / file, value)) {
            logDebug("{} cannot be written", file);
        }
    }
};

constexpr KeptIdentity kDeviceId{"device_id", "Zorvy_user"};
constexpr KeptIdentity kAndroidUuid{"ANDROID_IDFA", "Zorvy_IDFA"};
// Used only off Android, where read and write leave the file alone.
constexpr KeptIdentity kInstallationUuid{"installation_uuid", ""};

/// These characters separate the fields of the texts that the result goes into.
std::string withoutSeparators(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '?' || c == '&' || c == ',' || c == '_'; }, '.');
    return text;
}

// Anything but iOS goes to Android here, so callers must rule out the desktop first. `result`
// matters to Android alone, whose method signature needs it.
std::optional<std::string> askDevice(const char* method, AndroidResult result = AndroidResult::Text) {
    if (HostInfo::get().isIos()) return callIos("DeviceHelper", method);
    return callAndroid(androidClass("DeviceHelper"), method, {}, result);
}

std::int64_t askStorage(const char* iosMethod, const char* androidMethod) {
    if (HostInfo::get().isDesktop()) return kDesktopStorage;
    const auto answer = askDevice(HostInfo::get().isIos() ? iosMethod : androidMethod, AndroidResult::Integer);
    return saturate<std::int64_t>(checknumber(answer.value_or("")));
}

// Asks the device only when nothing is kept, then keeps the answer for later runs.
std::string androidUuid() {
    if (std::string kept = kAndroidUuid.read(); !kept.empty()) return kept;
    const auto answer = askDevice("getDeviceUUID");
    if (answer) kAndroidUuid.write(*answer);
    return answer.value_or("");
}

std::string installationUuid() {
    if (kInstallationUuid.read().empty()) kInstallationUuid.write(randomUuid());
    return kInstallationUuid.read();
}

}  // namespace

namespace {
constexpr std::string_view kWindowsModel = "windows";
}

const std::string& DeviceHelper::getDeviceType() {
    if (!deviceType_) {
        const std::string model =
            HostInfo::get().isDesktop() ? std::string(kWindowsModel) : askDevice("getDeviceType").value_or("");
        deviceType_ = formEncode(base64Encode(withoutSeparators(model)));
    }
    return *deviceType_;
}

bool DeviceHelper::isWindowsType() {
    // Compares in encoded form, as getDeviceType gives nothing else. The constant has no
    // separators to replace, so both sides go through the same steps and a desktop matches.
    return getDeviceType() == formEncode(base64Encode(kWindowsModel));
}

// Android has its own kept UUID. Elsewhere the advertising identifier is preferred, and a random
// UUID, made once and kept, stands in when there is none.
std::string DeviceHelper::getDeviceUUID() {
    if (HostInfo::get().isAndroid()) return withoutSeparators(androidUuid());
    const std::string advertisingId = getIDFV();
    return withoutSeparators(advertisingId.empty() ? installationUuid() : advertisingId);
}

std::string DeviceHelper::getIDFV() {
    return HostInfo::get().isIos() ? askDevice("getIDFA").value_or("") : "";
}

const std::string& DeviceHelper::getBundleId() {
    if (!bundleId_ && HostInfo::get().isIos()) bundleId_ = askDevice("getBundleId");
    if (!bundleId_ && HostInfo::get().isAndroid()) {
        bundleId_ = callAndroid(androidClass("AppHelper"), "getPackageName", {}, AndroidResult::Text);
    }
    // Reached on the desktop and when the phone gave no answer. The default is cached like a real
    // answer, so the phone is not asked again.
    if (!bundleId_) bundleId_ = kDefaultBundleId;
    return *bundleId_;
}

const std::string& DeviceHelper::getDeviceId() {
    if (!deviceId_) {
        deviceId_ = kDeviceId.read();
        if (deviceId_->empty()) deviceId_ = md5Hex(getBundleId() + "-" + getDeviceUUID());
        // Also writes back an id that was just read, so on Android a lost file is made again while
        // the settings still hold the id.
        kDeviceId.write(*deviceId_);
    }
    return *deviceId_;
}

std::int64_t DeviceHelper::getAvailableStorageSize() {
    return askStorage("getAvailableStorageSize", "getAvailableInternalStorageSize");
}

std::int64_t DeviceHelper::getTotalStorageSize() {
    return askStorage("getTotalStorageSize", "getTotalInternalStorageSize");
}

StorageCheck DeviceHelper::enoughStorageSize() {
    const double reserve = HostInfo::get().isIos() ? kIosReserve : HostInfo::get().isAndroid() ? kAndroidReserve : 0;
    const double spare = static_cast<double>(getAvailableStorageSize()) - reserve;
    // Exactly the reserve is not enough: on Android 300 free leaves 0 spare and fails, 360 leaves
    // 60 and passes.
    return {spare > 0, spare};
}

StorageCheck DeviceHelper::extraSizeForDownload(double megabytes) {
    // On Android a download of 100 needs 300, so with 250 free the spare is -50.
    const double need = megabytes * (HostInfo::get().isAndroid() ? kAndroidDownloadFactor : 1);
    const double spare = static_cast<double>(getAvailableStorageSize()) - need;
    return {spare > 0, spare};
}

}  // namespace zorvy
