#pragma once

namespace zorvy {

/// Registers the commander screens: the commander hub, a commander's detail, upgrade and appointment, the recruiting
/// menu and the reveals of recruits.
void installCaptain();

}  // namespace zorvy
