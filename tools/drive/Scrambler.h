#pragma once

#include <google/protobuf/message.h>

#include "base/Random.h"

namespace zorvy::drive {

/// Fills a message as a hostile server might: unknown ids beside real ones, negative and huge numbers, lists of any
/// length, missing fields and broken UTF-8. With a `density` of 0 it sets only the required fields.
void scramble(google::protobuf::Message& message, Random& random, float density);

/// Changes that share of a sound message's fields, at any depth, to such values, or leaves them out.
void garble(google::protobuf::Message& message, Random& random, float share);

}  // namespace zorvy::drive
