#pragma once

namespace zorvy::sandbox {

/// Fits parts, medals, a commander and crews to each ship of the battle line, and adds spares and pieces of each. The
/// last ship stays bare, so that there is something left to fit.
void equipVeteran();

}  // namespace zorvy::sandbox
