#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"
#include "engine/particles/ParticleSettings.h"

namespace zorvy {

/// The particle systems that the files of res/particles/ describe; docs/content.md has the form.
class ParticleLibrary : public Service<ParticleLibrary> {
public:
    /// Reads all the files; a malformed one is a programming error.
    ParticleLibrary();

    /// A leading "particle/" and a trailing ".plist" are ignored. Null for an unknown name.
    const ParticleSettings* find(std::string_view name) const;
    std::vector<std::string> names() const;

    /// Adds the systems of one file, up to its first mistake.
    std::optional<Error> addFile(std::string_view file, std::string_view text);

private:
    std::map<std::string, ParticleSettings, std::less<>> systems_;
};

}  // namespace zorvy
