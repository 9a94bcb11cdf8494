/*
 * Converts named values to JSON and back. Outgoing records become JSON objects, while incoming
 * text becomes either a Report, with each value as text, or a Record that keeps the types. Parsing
 * throws nothing on malformed text; the type checks after it turn such input into an empty result.
 */
#include "sdk/Record.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace zorvy {
namespace {

using Json = nlohmann::json;

// If two fields share a name, the later one wins, because each assignment overwrites the key.
Json toObject(const Record& record) {
    Json object = Json::object();
    for (const BridgeArgument& field : record) {
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (!std::is_same_v<T, BridgeCallback>) object[field.name] = value;
            },
            field.value);
    }
    return object;
}

/// A role's name may hold bytes that are no UTF-8.
std::string toText(const Json& value) {
    // The default handler would throw on such bytes; this one writes the Unicode replacement
    // character instead.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Numbers and flags become their JSON text, so true reads as "true", which
// StoreHelper::onPayResult compares against. Nulls, lists and nested objects are skipped and so
// look missing.
Report toReport(const Json& object) {
    Report report;
    if (!object.is_object()) return report;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) report.fields[name] = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) report.fields[name] = toText(value);
    }
    return report;
}

Json parse(std::string_view json) {
    return Json::parse(json, nullptr, false);
}

}  // namespace

std::string Report::operator[](const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? "" : field->second;
}

// Appends without looking for duplicates; they are merged only if the record later becomes JSON.
Record operator+(Record record, const Record& more) {
    record.insert(record.end(), more.begin(), more.end());
    return record;
}

std::string toJson(const Record& record) {
    return toText(toObject(record));
}

std::string toJsonList(const std::vector<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records) list.push_back(toObject(record));
    return toText(list);
}

Report readReport(std::string_view json) {
    return toReport(parse(json));
}

// Prefers the values the host sent ready-made and parses the text only when there are none.
Report readReport(const BridgeReply& reply) {
    return reply.record.empty() ? readReport(reply.text) : Report{reply.record};
}

Record readRecord(std::string_view json) {
    Record record;
    const Json object = parse(json);
    if (!object.is_object()) return record;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) {
            record.push_back({name, value.get<std::string>()});
        } else if (value.is_boolean()) {
            record.push_back({name, value.get<bool>()});
        } else if (value.is_number_float()) {
            record.push_back({name, value.get<double>()});
        } else if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) {
            // Too large for a signed 64-bit integer, as 9223372036854775808 is, so it travels as a
            // double instead of overflowing.
            record.push_back({name, value.get<double>()});
        } else if (value.is_number()) {
            record.push_back({name, value.get<std::int64_t>()});
        } else if (!value.is_null()) {
            // A list such as [1,2] arrives here and becomes the text "[1,2]"; a null is dropped.
            record.push_back({name, toText(value)});
        }
    }
    return record;
}

std::vector<Report> readReportList(std::string_view json) {
    std::vector<Report> reports;
    if (const Json list = parse(json); list.is_array()) {
        // An element that is no object still adds an empty report, so positions match the list.
        for (const Json& element : list) reports.push_back(toReport(element));
    }
    return reports;
}

}  // namespace zorvy
