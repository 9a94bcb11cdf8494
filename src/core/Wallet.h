#pragma once

// The check before anything is paid for, and the dialogs that offer more gold or diamonds.

#include <cstdint>
#include <functional>
#include <optional>

#include "base/Run.h"

namespace zorvy {

/// What the player holds, which the player record fills.
class Wallet : public Service<Wallet> {
public:
    virtual ~Wallet() = default;

    virtual std::int64_t getGold() const { return 0; }
    virtual std::int64_t getDiamonds() const { return 0; }
};

/// Offers the gold supply.
void showGoldDlg();
/// Offers the recharge screen, or runs `onConfirm` in its place.
void showPayDlg(std::function<void()> onConfirm = {});
/// Whether the player holds both costs. If not, opens the dialog for what is short, gold first.
bool canEnoughToPay(std::optional<std::int64_t> gold, std::optional<std::int64_t> diamonds = {});

}  // namespace zorvy
