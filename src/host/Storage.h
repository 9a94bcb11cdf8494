#pragma once

// The folders in which the client may write.

#include <filesystem>

#include "base/Run.h"

namespace zorvy {

class Storage : public Service<Storage> {
public:
    virtual ~Storage() = default;

    /// The client's own folder, for downloaded resources and logs. It exists.
    virtual std::filesystem::path writableFolder() = 0;

    /// A folder that survives a reinstall (Android's external storage). It exists.
    virtual std::filesystem::path externalFolder() = 0;
};

}  // namespace zorvy
