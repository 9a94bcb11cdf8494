#pragma once

// The exchanges of the limited activities' points.

namespace zorvy::sandbox {

/// An agent sent out for ships earns the super exchange's points while it runs: by its grade, and for a senior
/// agent by whether it went out ten times.
void earnAgentPoints(int grade, bool ten);
/// A commander's recruit earns the commander exchange's points while it runs, in the same way.
void earnRecruitPoints(int kind, bool ten);

}  // namespace zorvy::sandbox
