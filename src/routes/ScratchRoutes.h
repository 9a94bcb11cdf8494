#pragma once

namespace zorvy::route {

struct ScratchDemo {};

}  // namespace zorvy::route
