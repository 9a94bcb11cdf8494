#pragma once

#include "routes/HelperRoutes.h"
#include "screens/helper/ResourceHelper.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The little helper: where combat power can be raised, and where each resource is to be had.
class AddResourceViewLogic : public ViewBaseLogic {
public:
    explicit AddResourceViewLogic(const route::AddResource& route);

private:
    struct Category {
        int nIndex = 0;
        std::string label;
        std::string icon;
        bool isBuilt = false;  ///< some row leads to a feature that this build has
    };

    void initEventListener() override;
    void initNetListener() override;
    void onOpen() override;
    void onRefresh() override { update(chooseIndex_, leftIndex_); }

    /// Tabs and categories count from 1, as in the table's ids.
    void update(int tab, int category);
    std::vector<Category> categories() const;
    void showCategory(ViewBaseLogic& cell, const Category& category);
    void showRow(ViewBaseLogic& cell, const HelpTemplate& row);
    void setTalkData();

    int chooseIndex_;
    int leftIndex_ = 1;
    int nClickTimes_ = 0;
    ResourceHelper sums_;
    Ref<TabGroup> tabs_;
    Ref<TableViewLogic<Category>> left_;
    Ref<TableViewLogic<const HelpTemplate*>> right_;
};

}  // namespace zorvy
