#pragma once

namespace zorvy {

/// Tells C++ types apart at run time, for registries that are keyed by type.
using TypeId = const void*;

namespace detail {
template <class T>
inline constexpr char typeTag = 0;
}

template <class T>
inline constexpr TypeId typeId = &detail::typeTag<T>;

}  // namespace zorvy
