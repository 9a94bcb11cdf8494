#pragma once

namespace zorvy {

/// Registers the routes of the welfare centre, its reward popup and the login gifts.
void installWelfare();

}  // namespace zorvy
