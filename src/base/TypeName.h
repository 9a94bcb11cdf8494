#pragma once

#include <string>
#include <typeinfo>

namespace zorvy {

/// A class's name as the source writes it, without its namespaces.
std::string typeName(const std::type_info& type);

}  // namespace zorvy
