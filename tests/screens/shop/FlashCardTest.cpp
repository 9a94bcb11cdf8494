/*
 * Follows the drawn card frame by frame and records the first label or button that it overlaps
 * while visible. The card is looked up anew in each frame, and the search ends at the first
 * overlap.
 */
#include "components/Install.h"
#include "protocol/engineer.pb.h"
#include "screens/shop/FlashCardViewLogic.h"
#include "screens/shop/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class FlashCardTest : public ScreenTest {
protected:
    FlashCardTest() {
        installComponents();
        installShop();
    }
};

TEST_F(FlashCardTest, TheDrawnCardComesDownClearOfTheWordsAndButtonsAroundIt) {
    pb::DseEngineer draw;
    draw.set_id(2);
    draw.add_tanklist(10100);
    FlashCardViewLogic& reveal = openScreen<FlashCardViewLogic>(draw);
    // The first thing that the card stands on, and when.
    std::string met;
    // The second round shows the same draw in the window already open, where the remains of the
    // first could still matter.
    for (const bool again : {false, true}) {
        if (again) reveal.show(draw);
        for (int frame = 0; frame < 40 && met.empty(); ++frame) {
            nextFrame();
            const Node& card = *findShown("card_one");
            if (card.getOpacity() == 0) continue;
            for (const char* around : {"txt_report", "txt_gold", "price", "btn_again", "btn_close"}) {
                if (card.getWorldBox().intersection(findShown(around)->getWorldBox()).empty()) continue;
                // A failure then reads, for instance, "price at frame 12 of the second draw".
                met = fmt::format("{} at frame {}{}", around, frame, again ? " of the second draw" : "");
                break;
            }
        }
    }
    EXPECT_EQ(met, "");
}

}  // namespace
}  // namespace zorvy
