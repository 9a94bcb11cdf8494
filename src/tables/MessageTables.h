// The sentences of broadcasts and mails, whose "%s" places the server's parameters fill.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

struct BroadcastTemplate : Table<BroadcastTemplate> {
    COLUMN(int, id);
    COLUMN(int, target);           ///< 1 everybody, 2 the player concerned
    COLUMN(std::string, trigger);  ///< the designer's note
    COLUMN(int, priority);         ///< on the marquee, larger first
    COLUMN(bool, instant);
    COLUMN(std::string, content);
    COLUMN(std::vector<std::string>, color);  ///< one per place; a global row adds that of its plain text
    COLUMN(bool, global);
};

/// The made-up players of the recharge broadcast. No player may take one of their names.
struct FakeBroadcastNameTemplate : Table<FakeBroadcastNameTemplate> {
    COLUMN(int, Id);
    COLUMN(std::string, Name);
    COLUMN(int, Group);
    COLUMN(int, Icon);
    COLUMN_SERIES(int, Lv, 5);
};

/// A tab of the mailbox.
enum class MailTab { None = 0, MAIL_ZHANBAO = 1, MAIL_YAOQING = 2, MAIL_XITONG = 3 };

struct MailDataTemplate : Table<MailDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, title);
    COLUMN(std::string, content);
    COLUMN(std::vector<std::string>, color);
    COLUMN(MailTab, type);  ///< battle reports, invitations or system mails
};

/// Mails that the server sends when a player of a platform reaches a level.
struct LevelMailTemplate : Table<LevelMailTemplate> {
    COLUMN(int, id);
    COLUMN(int, platid);
    COLUMN(int, level);
    COLUMN(int, mailid, refersTo("MailDataTemplate"));
    COLUMN(std::vector<std::string>, param);
};

/// The tips that the marquee shows while there is no news.
struct SystembroadcastTemplate : Table<SystembroadcastTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, content);
    COLUMN(std::string, param);  ///< fills the "%s" of `content`
    COLUMN(std::vector<std::string>, color);
    COLUMN_AS(int, isNew, "new");  ///< unused
};

}  // namespace zorvy
