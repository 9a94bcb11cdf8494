#pragma once

// The named values that travel to and from a store's SDK: as JSON on Android, and as they are on iOS.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostBridge.h"

namespace zorvy {

using Record = std::vector<BridgeArgument>;

/// What an SDK sent, every value as text.
struct Report {
    std::map<std::string, std::string> fields;

    /// Empty for a field that is missing.
    std::string operator[](const std::string& name) const;
};

Record operator+(Record record, const Record& more);

/// One JSON object. Callbacks are left out.
std::string toJson(const Record& record);
std::string toJsonList(const std::vector<Record>& records);

/// A text that is no JSON object gives no fields.
Report readReport(std::string_view json);
Report readReport(const BridgeReply& reply);
std::vector<Report> readReportList(std::string_view json);
/// The members of a JSON object as they are: texts, numbers and flags keep their type, and a nested value travels as
/// its JSON text. A text that is no JSON object gives no members.
Record readRecord(std::string_view json);

}  // namespace zorvy
