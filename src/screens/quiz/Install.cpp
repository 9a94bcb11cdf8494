/*
 * Ties the Answer route to the view that runs the quiz.
 */
#include "screens/quiz/Install.h"

#include "routes/ActivityRoutes.h"
#include "screens/quiz/AnswerViewLogic.h"

namespace zorvy {

void installQuiz() {
    addRoute<route::Answer, AnswerViewLogic>();
}

}  // namespace zorvy
