#pragma once

#include <string>

namespace zorvy {

/// A piece of advice for a progress screen, drawn by chance from all but the last.
std::string getOneTip();
/// The last one, which warns that the operator never asks for a password.
std::string getTheOneTip();

}  // namespace zorvy
