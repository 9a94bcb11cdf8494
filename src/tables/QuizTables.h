// The questions of the daily quiz.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

struct QuestionLibDataTemplate : Table<QuestionLibDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, question);
    COLUMN_SERIES(std::string, a, 3);  ///< the answers to choose from
};

struct QuestionAnswerDataTemplate : Table<QuestionAnswerDataTemplate> {
    COLUMN(int, id, refersTo("QuestionLibDataTemplate"));
    COLUMN(int, answer);  ///< the right one, from 1
};

}  // namespace zorvy
