#pragma once

namespace zorvy {

/// The daily quiz.
void installQuiz();

}  // namespace zorvy
