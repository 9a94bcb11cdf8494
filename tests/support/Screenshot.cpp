/*
 * Draws the scene through the current Run's SceneCamera and turns its errors into test failures.
 */
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include "base/Run.h"
#include "host/desktop/SceneCamera.h"

namespace zorvy {

void saveScreenshot(const std::filesystem::path& file) {
    if (const std::optional<Error> error = Run::current().get<SceneCamera>().save(file)) {
        ADD_FAILURE() << error->message;
    }
}

Image takeScreenshot() {
    Result<Image> image = Run::current().get<SceneCamera>().capture();
    if (image) return std::move(*image);
    // The test goes on after this failure, with an empty image.
    ADD_FAILURE() << image.error().message;
    return {};
}

}  // namespace zorvy
