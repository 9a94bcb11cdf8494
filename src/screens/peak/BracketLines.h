#pragma once

#include <initializer_list>

namespace zorvy {

class Node;

/// Draws a bracket line as segments through the named points of `refs`, which shares the line's origin.
void drawBracketLine(Node& line, const Node& refs, std::initializer_list<int> points);

}  // namespace zorvy
