/*
 * Puts a recording fake in place of the prompts and checks which dialogs and toasts come up for
 * shortages, error codes and coloured texts.
 */
#include <gmock/gmock.h>

#include "core/Config.h"
#include "core/EventSystem.h"
#include "core/Wallet.h"
#include "core/events/MenuEvents.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

class PromptsTest : public RunTest {
protected:
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(PromptsTest, AShortageOffersGoldBeforeDiamonds) {
    struct SmallWallet : Wallet {
        std::int64_t getGold() const override { return 100; }
        std::int64_t getDiamonds() const override { return 10; }
    };
    run.provide<Wallet>(std::make_unique<SmallWallet>());
    std::vector<MenuView> opened;
    const auto listening = EventSystem::get().registerEventListener<event::MenuOpt_OpenView>(
        [&](const event::MenuOpt_OpenView& request) { opened.push_back(request.name); });

    EXPECT_TRUE(canEnoughToPay(100, 10));
    // Against 100 gold and 10 diamonds, a price of 101 gold and 50 diamonds falls short on both,
    // and gold is offered first. At 100 gold only the diamonds are short, which leads to the pay
    // view.
    for (const int gold : {101, 100}) {
        EXPECT_FALSE(canEnoughToPay(gold, 50));
        prompts.pressRight();
    }
    EXPECT_THAT(opened, ElementsAre(MenuView::GoldSupply, MenuView::pay));
    EXPECT_EQ(prompts.dialogsOpened, 2);
}

TEST_F(PromptsTest, OnlyAnInternalBuildShowsUnknownCodes) {
    // An empty tip makes no toast, nor does the unknown code 2 before LAN is set.
    showTips("");
    showErrTips("shop", {{1, "售罄"}}, 1);
    showErrTips("shop", {{1, "售罄"}}, 2);
    Config::get().LAN = true;
    showErrTips("shop", {{1, "售罄"}}, 3);
    EXPECT_THAT(prompts.toasts, ElementsAre("售罄", "shop 3"));
}

TEST_F(PromptsTest, ColoursTheValuesOfADialog) {
    createDiagBase({.content = "花费%s钻石购买%d次"}, {{"50", palette::good}, {"3"}});
    const TextPieces& pieces = prompts.dialogs.at(0).pieces;
    EXPECT_EQ(plainText(pieces), "花费50钻石购买3次");
    EXPECT_EQ(pieces.at(1).color, palette::good);
    // The filled values are pieces 1 and 3, between the fixed parts of the text. The "3" names no
    // colour and gets the default.
    EXPECT_EQ(pieces.at(3).color, (Color{255, 145, 0}));
}

}  // namespace
}  // namespace zorvy
