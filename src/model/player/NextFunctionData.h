#pragma once

#include <string>

#include "net/Model.h"

namespace zorvy {

struct NextFunctionTemplate;

/// The home screen's hint at the feature that opens next. It raises `event::UpdateNextFunction` on each level-up.
/// Without a hint every text is empty; a hint at one feature has no second name or description.
class NextFunctionData : public Model<NextFunctionData> {
public:
    void init();

    /// Null for a beginner, and once everything is open.
    const NextFunctionTemplate* getCurFunctionData() const;

    std::string getNextFuncName() const;
    std::string getNextFuncName1() const;
    std::string getNextFuncName2() const;
    std::string getNextFuncDes1() const;
    std::string getNextFuncDes2() const;
    std::string getNextFuncIcon1() const;
    /// The first picture again, for a hint at one feature.
    std::string getNextFuncIcon2() const;
    int getNextFuncLevel() const;

private:
    const NextFunctionTemplate& hint() const;
};

}  // namespace zorvy
