#pragma once

namespace zorvy {

/// Registers the routes of the campaign's screens.
void installCampaign();

}  // namespace zorvy
