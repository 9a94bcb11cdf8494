#pragma once

#include "base/Run.h"
#include "net/Listener.h"

namespace zorvy {

/// Base of a data model: one for each Run, found by `T::get()`, which registers its listeners in an `init()` that the
/// start-up chain calls.
template <class T>
class Model : public Service<T>, public Listener {};

}  // namespace zorvy
