/*
 * Turns short calls into BridgeCall records for HostBridge. For Android it also derives the JNI
 * signature from the C++ types of the values and the wanted result; callIos fills in none.
 */
#include "core/HostCall.h"

namespace zorvy {
namespace {

constexpr std::string_view kTextType = "Ljava/lang/String;";

/// A callback travels as an integer handle.
std::string_view typeOf(const BridgeValue& value) {
    if (std::holds_alternative<std::string>(value)) return kTextType;
    if (std::holds_alternative<double>(value)) return "F";
    return std::holds_alternative<bool>(value) ? "Z" : "I";
}

std::string_view typeOf(AndroidResult result) {
    switch (result) {
        case AndroidResult::Text: return kTextType;
        case AndroidResult::Integer: return "I";
        case AndroidResult::Boolean: return "Z";
        // None means a method that returns void.
        default: return "V";
    }
}

}  // namespace

std::string androidClass(std::string_view name) {
    return "com/tollek/quorvant/" + std::string(name);
}

std::optional<std::string> callAndroid(std::string className, std::string method, std::vector<BridgeValue> values,
                                       AndroidResult result) {
    BridgeCall call{.className = std::move(className), .method = std::move(method), .signature = "("};
    for (BridgeValue& value : values) {
        // Types are appended in the order of the arguments: a text and a bool with an Integer
        // result give "(Ljava/lang/String;Z)I".
        call.signature += typeOf(value);
        call.arguments.push_back({.value = std::move(value)});
    }
    call.signature.append(")").append(typeOf(result));
    return HostBridge::get().call(call);
}

std::optional<std::string> callIos(std::string className, std::string method, std::vector<BridgeArgument> record) {
    return HostBridge::get().call({std::move(className), std::move(method), std::move(record)});
}

}  // namespace zorvy
