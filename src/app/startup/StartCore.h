#pragma once

namespace zorvy {

/// The last stage of the start: loads texts and tables, starts the models and the features, and begins the login.
void startCore();

}  // namespace zorvy
