#pragma once

namespace zorvy {

/// Registers the start screen, the own accounts and role creation.
void installLogin();

}  // namespace zorvy
