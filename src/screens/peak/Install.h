#pragma once

namespace zorvy {

void installPeak();

}  // namespace zorvy
