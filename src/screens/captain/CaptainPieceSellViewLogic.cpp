/*
 * Sells the spare pieces of one commander for souls, at either of two rates. onOpen works out once
 * how many pieces make whole sets, and that number feeds the labels, the state of both buttons and
 * the preview of souls. Either button leads to sell, which asks for confirmation before anything
 * is sent. The server's reply then decides whether the screen closes or stays open with an error.
 */
#include "screens/captain/CaptainPieceSellViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CaptainEvents.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "screens/captain/CaptainConfirm.h"
#include "screens/captain/CaptainLook.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// These values go to the server as the type of the request, so their numbers are part of the
// protocol.
enum SaleType { kNormal = 1, kFullRate = 2 };

}  // namespace

CaptainPieceSellViewLogic::CaptainPieceSellViewLogic(int captainID)
    : ViewBaseLogic("shipmaster/shipmasterpiecesell", SECOND_LYAER), captainID_(captainID) {}

void CaptainPieceSellViewLogic::initNetListener() {
    registerNetListener<pb::DseSellCaptainPiece>([this](const pb::DseSellCaptainPiece& reply) {
        // A refused sale returns before the events and closeView, so the screen stays open and
        // nothing else is refreshed.
        if (reply.res() != 0) return showTips(CaptainRules::getErrorInfo(reply.res()), kTipsRed);
        showTips(getLang("出售成功"));
        postEvent(event::refreshCaptainInfo{});
        postEvent(event::CaptainRedPoint{});
        closeView();
    });
}

void CaptainPieceSellViewLogic::onOpen() {
    held_ = CaptainData::get().getPieceCountByCaptainID(captainID_);
    const int perCaptain = CaptainDataTemplate::findOrBlank(captainID_).pieceNum;
    // Integer division drops the incomplete set: 65 pieces held at 30 a set give 65 / 30 * 30 = 60
    // to sell. A set size of zero would divide by zero, so it leaves nothing to sell.
    sellable_ = perCaptain > 0 ? held_ / perCaptain * perCaptain : 0;

    closeOnClick();
    onClick("btn_sell", [this] { sell(kNormal); });
    onClick("btn_sellpro", [this] { sell(kFullRate); });

    CaptainLook::showHead(node("PopCaptainOptNode"), captainID_);
    text("txt_piece_count").setString(getLang("碎片×%d", sellable_));
    CCX::transformTextWithParams(text("txt_des2"), getLang("当前拥有%s个多余的将领碎片，本次可出售%s个"),
                                 {{.str = std::to_string(held_), .color = PropertyKey::getColor(Quality::Red)},
                                  {.str = std::to_string(sellable_), .color = PropertyKey::getColor(Quality::Green)}});
    for (const char* name : {"btn_sell", "btn_sellpro"}) {
        button(name).setEnabled(sellable_ > 0);
        button(name).setBright(sellable_ > 0);
    }
}

void CaptainPieceSellViewLogic::sell(int type) {
    // The souls are only worked out for the confirmation. The request itself carries the commander
    // and the type, but no number of pieces or souls.
    const CaptainSouls souls = CaptainRules::getSoulNumberByPieceNumber(
        sellable_, type == kNormal ? CaptainRules::kPlainShare : 1, captainID_);
    confirmCaptainAction({.mode = type == kNormal ? ConfirmMode::NormalSale : ConfirmMode::FullRateSale,
                          .normalSoul = static_cast<std::int64_t>(souls.normal),
                          .specialSoul = static_cast<std::int64_t>(souls.advanced),
                          .captain = captainID_},
                         guard([this, type] {
                             pb::DceSellCaptainPiece request;
                             request.set_captianid(CaptainData::get().getCaptainSIDByID(captainID_));
                             request.set_type(type);
                             sendRequest(request);
                         }));
}

}  // namespace zorvy
