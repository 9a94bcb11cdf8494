#pragma once

// The bridge to the crash reporter of iOS. Elsewhere it does nothing.

#include <string>

namespace zorvy::BuglyManager {

/// Before the other calls.
void init();
void setUserId(const std::string& userId);
void setAppVersion(const std::string& version);
void setTag(int tag);
/// Goes with every crash report.
void setUserValue(const std::string& value, const std::string& key);
void reportException(const std::string& exception);
void reportError(const std::string& errors);

}  // namespace zorvy::BuglyManager
