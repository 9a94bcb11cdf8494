#pragma once

namespace zorvy {

/// Registers the little helper.
void installHelper();

}  // namespace zorvy
