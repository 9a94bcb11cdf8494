#pragma once

#include "components/frame/GuidedViewLogic.h"
#include "routes/FleetRoutes.h"
#include "screens/science/Subjects.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The tech centre. Each tab lists its subjects, and shows the chosen one with what its next step gives and costs.
class TechViewLogic : public GuidedViewLogic {
public:
    explicit TechViewLogic(const route::Tech& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    std::vector<Target> guideTargets() override;

    template <class List, class Reply>
    void follow();
    bool showTab(int tab);
    void bindWorkshops();
    /// The choice of workshop and what can be done with it, on its tab only.
    void showWorkshop();
    void showCell(ViewBaseLogic& cell, const Subject& subject, int index);
    /// Puts the spot over the cell that shows the first row, or hides it while none does.
    void followFirstRow();
    void showSubject(const Subject& subject);
    /// Null while the tab has none.
    const Subject* chosen() const;
    void improve(bool automatic);
    void report(int result);

    int tab_;
    int chosen_ = 0;
    Ref<TableViewLogic<Subject>> subjects_;
    /// What the introduction of the talents points at: the first row wherever the list has scrolled it. The cells
    /// themselves are reused for other rows.
    Node* firstRowSpot_ = nullptr;
};

}  // namespace zorvy
