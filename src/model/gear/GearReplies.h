// What the gear models share in asking the server and telling of its answers.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace pb {
class TankData;
}

namespace zorvy {

/// The `type` of the requests that fill or empty all of a ship's slots of one kind.
enum class AutoEquipType { Parts = 0, Medals = 1, Crews = 2 };

/// The text keys of result codes 1, 2, ...
using ResultKeys = std::initializer_list<const char*>;

std::optional<std::string> resultText(int code, ResultKeys keys);

/// Whether the code refuses: every code but 0, the one that answers as done. If so, toasts its text, or else
/// `otherwise`; a code without either refuses in silence.
bool toastIfRefused(int code, ResultKeys keys, const std::string& otherwise = {});

/// Whether the code refuses where only codes above 0 are refusals, and 0 and below answer as done. If so, toasts its
/// text, or else `otherwise`; a code without either refuses in silence.
bool toastIfAbove0(int code, ResultKeys keys, const std::string& otherwise = {});

/// `text` for a code above 0, which lists of codes word past their end; a code below 0 has no wording.
std::string aboveZero(int code, std::string text);

/// A copy of an owned ship's record, to compare with after a change of gear; null without that ship.
std::shared_ptr<const pb::TankData> snapshotOfTank(const std::string& sid);

}  // namespace zorvy
