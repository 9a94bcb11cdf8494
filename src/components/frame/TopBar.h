#pragma once

#include "components/frame/BaseInfoHelper.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The bar across the top of a page. Pages set it up through `BaseInfoHelper`.
class TopBar : public ViewBaseLogic {
public:
    TopBar();

    /// The page's bar, which is opened on first use.
    static TopBar& of(ViewBaseLogic& page);

    void showLeft(const BaseInfoHelper::TopLeft& left);
    void showCounters(std::optional<BaseInfoHelper::Resource> resource);
    void showClose(std::function<void()> close);
    void setPageCounters(BaseInfoHelper::Resource type, std::int64_t value1, std::int64_t value2);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    void setCount(std::string_view name, std::int64_t count);
};

}  // namespace zorvy
