// The players' comments on a ship kind: the list, a new comment and a like. Each kind opens with a few comments of
// the cast, from several game servers, and the player may post three a day.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/ship_comment.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/ship_comments.pb.h"

namespace zorvy::sandbox {
namespace {

constexpr int kPostsADay = 3;
// In characters, not bytes; post does the counting.
constexpr int kLongestComment = 50;
constexpr int kPlayersServer = 1;

// Likes and posts are answered with the same message type. The values of the two enums do not
// overlap, so the number alone tells which request it answers.
enum class Liked { Done = 1, Refused = 3 };
enum class Posted { Done = 2, Refused = 4 };

struct Opening {
    const char* text;
    int likes;
};

constexpr Opening kOpenings[] = {
    {"主炮射速很快，打爆破系的敌人特别好用。", 12},
    {"改造到满星之后防御提升明显，值得培养。", 4},
    {"速度偏慢，建议搭配加速的将领。", 0},
};

save::ShipComments& comments() {
    return saved<save::ShipComments>();
}

// One counter serves the comments of all ship kinds, so an id is not repeated from one kind to
// another.
int nextCid() {
    comments().set_lastcid(comments().lastcid() + 1);
    return comments().lastcid();
}

// The list of a kind comes into being when it is first asked for, whether by show, post or like,
// and is saved with its opening comments. The reference leads into the save, so changes made
// through it are kept.
pb::ShipCommnetDate& commentsOn(int kind) {
    for (pb::ShipCommnetDate& ship : *comments().mutable_ships()) {
        if (ship.shipid() == kind) return ship;
    }
    pb::ShipCommnetDate& ship = *comments().add_ships();
    ship.set_shipid(kind);
    const std::vector<OtherPlayer>& others = cast();
    for (std::size_t index = 0; index < std::size(kOpenings) && index < others.size(); ++index) {
        // Steps of three spread the authors over the cast: with ten members they are those at
        // places 0, 3 and 6. The remainder keeps the place inside a smaller cast.
        const OtherPlayer& author = others[index * 3 % others.size()];
        pb::ShipCommentDetail& comment = *ship.add_shipcommentdetail();
        comment.set_cid(nextCid());
        comment.mutable_commentuser()->set_uid(std::stoll(author.uid));
        comment.mutable_commentuser()->set_name(author.name);
        // The openings come from servers 1, 2 and 3, in table order.
        comment.mutable_commentuser()->set_gameid(kPlayersServer + static_cast<int>(index));
        comment.mutable_commentuser()->set_head(author.head);
        comment.mutable_commentuser()->set_level(author.level);
        comment.set_content(kOpenings[index].text);
        comment.set_likwnum(kOpenings[index].likes);
        // Set back by 3600, 7200 and 10800, so the first opening is the newest.
        comment.set_updatetime(now() - static_cast<int>(index + 1) * 3600);
    }
    return ship;
}

// Liked comments are remembered as text, for example "40204:7" for comment 7 on kind 40204.
std::string likeKey(int kind, int cid) {
    return std::to_string(kind) + ":" + std::to_string(cid);
}

bool hasLiked(int kind, int cid) {
    return std::ranges::count(comments().liked(), likeKey(kind, cid)) > 0;
}

/// The best-liked first, and the newest among equals.
void show(const pb::DceShipCommentData& request) {
    const int kind = request.shipid();
    const pb::ShipCommnetDate& ship = commentsOn(kind);
    // Sorting works on a copy, so the saved list stays in the order of posting.
    std::vector<pb::ShipCommentDetail> ordered(ship.shipcommentdetail().begin(), ship.shipcommentdetail().end());
    std::ranges::stable_sort(ordered, std::greater{}, [](const pb::ShipCommentDetail& comment) {
        // The pair compares likes first and time second. With openings at 12, 4 and 0 likes, a
        // fresh comment without likes takes third place, ahead of the older one that has none
        // either.
        return std::pair(comment.likwnum(), comment.updatetime());
    });
    pb::DseGTCShipCommentDate reply;
    reply.set_shipid(kind);
    // What is left of the day's posts: after two of three it is 1.
    reply.set_cnum(std::max(kPostsADay - comments().postedtoday(), 0));
    for (std::size_t place = 0; place < ordered.size(); ++place) {
        const pb::ShipCommentDetail& comment = ordered[place];
        pb::ShipGTCCommentDetail& row = *reply.add_shipcommnetdetail();
        row.set_cid(comment.cid());
        row.set_uid(std::to_string(comment.commentuser().uid()));
        row.set_name(comment.commentuser().name());
        row.set_region(comment.commentuser().gameid());
        row.set_head(comment.commentuser().head());
        row.set_headframe(comment.commentuser().headframe());
        row.set_content(comment.content());
        row.set_ishow(true);
        row.set_updatetime(comment.updatetime());
        row.set_likwnum(comment.likwnum());
        row.set_crank(static_cast<int>(place) + 1);
        row.set_level(comment.commentuser().level());
        row.set_islkie(hasLiked(kind, comment.cid()));
    }
    send(reply);
}

/// The author is the player as the server knows them, whatever the request says.
Posted post(const pb::DceAddCommment& request, pb::DseWtGRes&) {
    const std::string& text = request.commentdateail();
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping them
    // counts characters, so 50 Chinese characters pass although they fill 150 bytes.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    // Refusing before commentsOn is called means that a rejected post neither creates a list nor
    // uses up an id.
    if (text.empty() || characters > kLongestComment || comments().postedtoday() >= kPostsADay) {
        return Posted::Refused;
    }
    pb::ShipCommentDetail& comment = *commentsOn(request.shipid()).add_shipcommentdetail();
    // Taken after commentsOn, whose openings may draw ids themselves. If this post creates the
    // very first list and three openings go in, they get 1 to 3 and the post gets 4.
    comment.set_cid(nextCid());
    comment.mutable_commentuser()->set_uid(std::stoll(playerUid()));
    comment.mutable_commentuser()->set_name(player().name());
    comment.mutable_commentuser()->set_gameid(kPlayersServer);
    comment.mutable_commentuser()->set_head(player().head());
    comment.mutable_commentuser()->set_headframe(player().headframe());
    comment.mutable_commentuser()->set_level(player().level());
    comment.set_content(text);
    comment.set_updatetime(now());
    comments().set_postedtoday(comments().postedtoday() + 1);
    return Posted::Done;
}

// Refused both for a comment liked before and for an id that the kind does not have.
Liked like(const pb::DcelikeCommment& request, pb::DseWtGRes&) {
    const int kind = request.shipid();
    if (hasLiked(kind, request.commentid())) return Liked::Refused;
    for (pb::ShipCommentDetail& comment : *commentsOn(kind).mutable_shipcommentdetail()) {
        if (comment.cid() != request.commentid()) continue;
        comment.set_likwnum(comment.likwnum() + 1);
        // Written together with the count, since this entry is what stops a second like of the
        // same comment.
        comments().add_liked(likeKey(kind, request.commentid()));
        return Liked::Done;
    }
    return Liked::Refused;
}

}  // namespace

void installShipComments() {
    // The allowance is a count of posts made, so a new day sets it back to zero.
    onNewDay([] { comments().set_postedtoday(0); });
    handle(show);
    handle(post);
    handle(like);
}

}  // namespace zorvy::sandbox
