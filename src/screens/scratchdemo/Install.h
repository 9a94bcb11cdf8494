#pragma once

namespace zorvy {

void installScratchdemo();

}  // namespace zorvy
