/*
 * Builds short bursts and a steady twinkle out of sprites that mostly add light. Each public
 * function hangs its sprites on a fresh point over the target and leaves the rest to actions. The
 * two bursts remove their point once the fades are over, so their delays have to match the lengths
 * of those fades. The shop's stars go on until the returned node is removed.
 */
#include "components/effects/Sparkles.h"

#include <array>

#include "base/Random.h"
#include "engine/widgets/Button.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

constexpr std::array<Vec2, 7> kStarOffsets{{{-20, -7}, {-24, 25}, {-36, 24}, {0, 34}, {10, 16}, {25, 10}, {7, 3}}};
constexpr const char* kStarPrefixes[] = {"mi_shop_h_", "mi_shop_l_", "mi_shop_z_",
                                         "mi_shop_b_", "mi_shop_h_", "mi_shop_l_"};
constexpr float kTwinkleTime = .4f;
constexpr int kFaintestStar = 129;

/// A point over the middle of the node, and above it.
Node& pointOver(Node& node) {
    // A sibling shares the coordinates in which the node's bounding box is given.
    Node& point = node.getParent() ? node.getParent()->add() : node.add();
    point.setPosition(node.getBoundingBox().center());
    point.setZOrder(node.getZOrder());
    return point;
}

Sprite& addLight(Node& parent, std::string_view picture) {
    Sprite& light = parent.add<Sprite>(picture);
    light.setBlend(kBlendAdditive);
    return light;
}

// The bounding box includes the original's scale, so the copy is as large as the original looks.
// An original that is neither a sprite nor a button gives a copy without a picture.
Sprite& addCopy(Node& parent, const Node& original, Blend blend) {
    Sprite& copy = parent.add<Sprite>();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&original)) copy.setFrame(sprite->getFrame());
    if (const auto* button = dynamic_cast<const Button*>(&original)) copy.setFrame(button->getFrame());
    copy.setContentSize(original.getBoundingBox().size());
    copy.setBlend(blend);
    return copy;
}

// Takes rise + fall seconds and leaves the sprite invisible at scale 1.5, still in its parent.
act::Step swell(float rise, float fall) {
    return act::sequence(act::scaleTo(rise, 1.3f), act::spawn(act::scaleTo(fall, 1.5f), act::fadeOut(fall)));
}

void twinkle(Sprite& star, const char* prefix) {
    const auto appear = [&star] {
        star.setPosition(kStarOffsets[Random::get().integer(0, kStarOffsets.size() - 1)]);
        star.setOpacity(Random::get().integer(kFaintestStar, 255));
        star.setVisible(true);
    };
    // This places the first twinkle. Later ones are placed by the call at the end of each round,
    // which also undoes the hide.
    appear();
    // Drawn once for each star, from 2.1 to 2.5 s, so that stars with different pauses drift out
    // of step.
    const float pause = 2 + .1f * static_cast<float>(Random::get().integer(1, 5));
    star.runAction(act::repeatForever(act::sequence(getAnimationAction({prefix, 0, 3}, kTwinkleTime, false),
                                                    act::hide(), act::delay(pause), act::call(appear))));
}

}  // namespace

Node& EffectBtnShop(Node& button) {
    Node& stars = pointOver(button);
    for (const char* prefix : kStarPrefixes) twinkle(addLight(stars, std::string(prefix) + "0.png"), prefix);
    return stars;
}

Node& EffectActived(Node& icon) {
    constexpr float kTurn = 65;
    Node& burst = pointOver(icon);
    // The copy swells upwards from low on the icon, with the rays just below it.
    Sprite& copy = addCopy(burst, icon, kBlendAdditive);
    copy.setAnchorPoint({.5f, .3f});
    copy.setPosition({0, -30});
    copy.runAction(swell(.2f, .3f));
    Sprite& rays = addLight(burst, "fangsheguang.png");
    rays.setPosition({0, -40});
    // The second turn would last until .6 s, but the fade is over at .3 + .2 = .5 s, when the
    // burst is removed, so the cut does not show.
    rays.runAction(act::sequence(act::rotateTo(.3f, kTurn), act::spawn(act::rotateBy(.3f, kTurn), act::fadeOut(.2f))));
    burst.runAction(act::sequence(act::delay(.5f), act::removeSelf()));
    return burst;
}

Node& EffectTournamentFinal(Node& slot, Node& bgHead, const Sprite& picWin, std::function<void()> cbOnS1) {
    constexpr float kRise = .05f;
    constexpr float kFall = .4f;
    constexpr float kTurn = 65;
    Node& burst = pointOver(slot);
    // Both glows grow to the same 2.6, whatever scale they start from.
    for (const auto& [picture, scale] : {std::pair{"fx_lt_yuanguang.png", 1.5f}, {"fangsheguang.png", .5f}}) {
        Sprite& glow = addLight(burst, picture);
        glow.setScale(scale);
        glow.runAction(act::sequence(act::spawn(act::rotateBy(kRise, kTurn), act::scaleTo(kRise, 2.6f)),
                                     act::spawn(act::rotateBy(kFall, kTurn), act::fadeOut(kFall))));
    }
    Sprite& ghost = addCopy(burst, picWin, kBlendNormal);
    ghost.setOpacity(80);
    ghost.runAction(swell(kRise, kFall));
    addCopy(burst, picWin, kBlendAdditive).runAction(swell(kRise, kFall));

    // The callback runs first, so that what it changes on the head comes in with the fade. The
    // head is held by a Ref, as it must last until then, and it runs the fade itself, which
    // therefore outlives the burst.
    const auto revealWinner = [head = Ref<Node>(bgHead), cbOnS1 = std::move(cbOnS1)] {
        if (cbOnS1) cbOnS1();
        head->setOpacity(0);
        head->runAction(act::fadeIn(.6f));
    };
    // The burst stays for .05 + .4 = .45 s, the length of the swells and of the glows; a change to
    // one has to be made to the other.
    burst.runAction(act::sequence(act::after(kRise, revealWinner), act::delay(kFall), act::removeSelf()));
    return burst;
}

}  // namespace zorvy
